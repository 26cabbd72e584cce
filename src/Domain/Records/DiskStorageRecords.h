#pragma once
// Disk records: the file systems and disk attributes a device supports per kind of disk,
// the partitions it lists, and its disk abilities.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_FILESYSTEM_FIELDS(F)       \
    F(int32_t, FileSystemType, 0)     \
    F(std::string, FileSystemName, "")

class FileSystem : public DomainRecord<132> {
public:
    QF_RECORD_FIELDS(FileSystem, QF_FILESYSTEM_FIELDS)
};

#define QF_DISKATTRIBUTEEX_FIELDS(F)  \
    F(int32_t, DiskAttribute, 0)      \
    F(std::string, AttributeName, "")

class DiskAttributeEx : public DomainRecord<125> {
public:
    QF_RECORD_FIELDS(DiskAttributeEx, QF_DISKATTRIBUTEEX_FIELDS)
};

// DiskAttributeList's items are "DiskAttributeEx" elements.
#define QF_FILESYSTEMABILITY_FIELDS(F)              \
    F(int32_t, DiskType, 0)                         \
    F(std::vector<FileSystem>, FileSystemList, )    \
    F(std::vector<DiskAttributeEx>, DiskAttributeList, )

class FileSystemAbility : public DomainRecord<133> {
public:
    QF_RECORD_FIELDS(FileSystemAbility, QF_FILESYSTEMABILITY_FIELDS)
};

// One disk partition as the device lists it.
#define QF_DISKSUMMARYINFO_FIELDS(F) \
    F(int32_t, DiskID, 0)            \
    F(int32_t, DiskType, 0)          \
    F(int32_t, PartitionSize, 0)     \
    F(int32_t, FileSystem, 0)        \
    F(std::string, Path, "")         \
    F(std::string, Port, "")         \
    F(int32_t, UseType, 0)

class DiskSummaryInfo : public DomainRecord<5085> {
public:
    QF_RECORD_FIELDS(DiskSummaryInfo, QF_DISKSUMMARYINFO_FIELDS)
};

// What a device supports for its disks; also held whole inside its hardware description.
#define QF_DISKABILITY_FIELDS(F)                          \
    F(std::vector<FileSystem>, FileSystemList, )          \
    F(std::vector<DiskAttributeEx>, DiskAttributeExList, ) \
    F(std::vector<DiskSummaryInfo>, DiskSummaryInfoList, )

class DiskAbility : public DomainRecord<5086> {
public:
    QF_RECORD_FIELDS(DiskAbility, QF_DISKABILITY_FIELDS)
};
