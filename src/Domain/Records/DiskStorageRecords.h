#pragma once
// Disk records: the file systems and disk attributes a device supports per kind of disk.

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
