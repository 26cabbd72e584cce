#pragma once
// Disk records: the settings and health report of each disk, the file systems and disk
// attributes a device supports, the partitions it lists and the record directories on
// its disks. Codes, sizes and rates are the device's and pass through unchanged.

#include "Domain/DomainRecord.h"
#include "Domain/Records/ValueRecords.h"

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

// "GoupId" and "UseableSpace" are the device's own spellings. A new record holds file
// system code 8.
#define QF_DISKPARAM_FIELDS(F)         \
    F(bool, EnableFlag, false)         \
    F(int32_t, DiskId, 0)              \
    F(int32_t, DiskType, 0)            \
    F(int32_t, RecordSpaceRate, 0)     \
    F(int32_t, SnapshotSpaceRate, 0)   \
    F(int32_t, Attribute, 0)           \
    F(int32_t, GoupId, 0)              \
    F(int32_t, FileSystemFormat, 8)    \
    F(int32_t, UseableSpace, 0)        \
    F(int32_t, AlarmThreshold, 0)      \
    F(std::string, DiskName, "")

class DiskParam : public DomainRecord<5076> {
public:
    QF_RECORD_FIELDS(DiskParam, QF_DISKPARAM_FIELDS)
};

// A disk number as a command body: one number under "Id", like ChannelId.
class DiskId : public DomainRecord<5080> {
public:
    QF_RECORD_FIELDS(DiskId, QF_NUMBERID_FIELDS)
};

// The channel lists hold plain numbers: items "RecordChannelId" and "SnapshotChannelId".
#define QF_DISKREPORT_FIELDS(F)                         \
    F(int32_t, DiskId, 0)                               \
    F(int32_t, DiskType, 0)                             \
    F(int32_t, DiskState, 0)                            \
    F(int32_t, UseDays, 0)                              \
    F(int32_t, DiskSpace, 0)                            \
    F(int32_t, DiskFreeSpace, 0)                        \
    F(int32_t, BadBlockNumber, 0)                       \
    F(int32_t, SMARTInfo, 0)                            \
    F(bool, RecordFlag, false)                          \
    F(int32_t, RecordBitrate, 0)                        \
    F(int32_t, RecordFreeSpace, 0)                      \
    F(std::vector<int32_t>, RecordChannelIdList, )      \
    F(bool, SnapshotFlag, false)                        \
    F(int32_t, SnapshotBitrate, 0)                      \
    F(int32_t, SnapshotFreeSpace, 0)                    \
    F(std::vector<int32_t>, SnapshotChannelIdList, )

class DiskReport : public DomainRecord<5077> {
public:
    QF_RECORD_FIELDS(DiskReport, QF_DISKREPORT_FIELDS)
};

// One partition as the device lists it.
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

#define QF_DISKABILITY_FIELDS(F)                          \
    F(std::vector<FileSystem>, FileSystemList, )          \
    F(std::vector<DiskAttributeEx>, DiskAttributeExList, ) \
    F(std::vector<DiskSummaryInfo>, DiskSummaryInfoList, )

class DiskAbility : public DomainRecord<5086> {
public:
    QF_RECORD_FIELDS(DiskAbility, QF_DISKABILITY_FIELDS)
};

// A record directory on a disk; spelled "GroupId" and "UsableSpace", unlike DiskParam.
#define QF_RECORDDIRINFO_FIELDS(F)     \
    F(int32_t, DiskID, 0)              \
    F(int32_t, DiskType, 0)            \
    F(std::string, DiskName, "")       \
    F(int32_t, GroupId, 0)             \
    F(int32_t, UsableSpace, 0)         \
    F(int32_t, FreeSpace, 0)           \
    F(int32_t, Attribute, 0)           \
    F(bool, EnableFlag, false)         \
    F(int32_t, AlarmThreshold, 0)      \
    F(int32_t, Status, 0)              \
    F(int32_t, FileSystemFormat, 0)    \
    F(std::string, Path, "")           \
    F(int32_t, RecordSpaceRate, 0)     \
    F(int32_t, SnapshotSpaceRate, 0)

class RecordDirInfo : public DomainRecord<271> {
public:
    QF_RECORD_FIELDS(RecordDirInfo, QF_RECORDDIRINFO_FIELDS)
};
