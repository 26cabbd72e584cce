#pragma once
// Snapshot, storage and query records: snapshot settings, triggers, storage servers,
// status and space; the search of snapshot files and its results; the conditions,
// result indices and handle that every device query shares; the network storage
// account. The statistics of one disk (DiskStatistic) are in DeviceWorkState.h, beside
// the work state that lists them. Codes, sizes and integer times pass through unchanged.

#include "Domain/DomainRecord.h"
#include "Domain/Records/RecordParams.h"
#include "Domain/Records/TimeStruct.h"
#include "Domain/Records/ValueRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// Common query records.

// The conditions every query shares; the first member of the alarm, record, snapshot
// and log queries.
#define QF_QUERYINFO_FIELDS(F)            \
    F(int32_t, RecordMode, 0)             \
    F(std::string, DeviceId, "")          \
    F(int32_t, ChannelId, 0)              \
    F(int32_t, SelectMode, 0)             \
    F(TimeStruct, BeginTime, )            \
    F(TimeStruct, EndTime, )              \
    F(int32_t, MajorType, 0)              \
    F(int32_t, MinorType, 0)              \
    F(int32_t, Precision, 0)              \
    F(int32_t, RecordSegmentInterval, 0)

class QueryInfo : public DomainRecord<1111> {
public:
    QF_RECORD_FIELDS(QueryInfo, QF_QUERYINFO_FIELDS)
};

// The indices of one page of results and the number of all results.
#define QF_QUERYRESULT_FIELDS(F) \
    F(int32_t, BeginIndex, 0)    \
    F(int32_t, EndIndex, 0)      \
    F(int32_t, TotalSize, 0)

class QueryResult : public DomainRecord<1112> {
public:
    QF_RECORD_FIELDS(QueryResult, QF_QUERYRESULT_FIELDS)
};

// The handle of an open query: one number under "Id", like ChannelId.
class QueryHandle : public DomainRecord<5073> {
public:
    QF_RECORD_FIELDS(QueryHandle, QF_NUMBERID_FIELDS)
};

// Snapshot settings.

#define QF_SNAPSHOTCONFIG_FIELDS(F) \
    F(int32_t, SnapShotStreamId, 0)

class SnapShotConfig : public DomainRecord<320> {
public:
    QF_RECORD_FIELDS(SnapShotConfig, QF_SNAPSHOTCONFIG_FIELDS)
};

#define QF_SNAPSHOTPARAM_FIELDS(F)      \
    F(int32_t, ChannelId, 0)            \
    F(bool, SnapshotEnableFlag, false)  \
    F(int32_t, ImageFormatId, 0)        \
    F(int32_t, Quality, 0)              \
    F(int32_t, ShootTimes, 0)           \
    F(int32_t, PhotoFormat, 0)

class SnapshotParam : public DomainRecord<322> {
public:
    QF_RECORD_FIELDS(SnapshotParam, QF_SNAPSHOTPARAM_FIELDS)
};

#define QF_SNAPSHOTSTORAGEPARAM_FIELDS(F) \
    F(int32_t, ServerType, 0)             \
    F(std::string, ServerAddress, "")

class SnapshotStorageParam : public DomainRecord<329> {
public:
    QF_RECORD_FIELDS(SnapshotStorageParam, QF_SNAPSHOTSTORAGEPARAM_FIELDS)
};

#define QF_SNAPSHOTPARAMEX_FIELDS(F) \
    F(std::vector<SnapshotStorageParam>, SnapshotStorageParamList, )

class SnapshotParamEX : public DomainRecord<324> {
public:
    QF_RECORD_FIELDS(SnapshotParamEX, QF_SNAPSHOTPARAMEX_FIELDS)
};

// The triggered snapshot of one camera; the Spark fields are the flash light's.
#define QF_SNAPSHOTTRIGGERPARAMETER_FIELDS(F)   \
    F(int32_t, CameraId, 0)                     \
    F(int32_t, Quality, 0)                      \
    F(int32_t, PicNumber, 0)                    \
    F(int32_t, TriggerDelay, 0)                 \
    F(int32_t, SnapshotInterval, 0)             \
    F(int32_t, Gain, 0)                         \
    F(int32_t, ShutterTime, 0)                  \
    F(int32_t, ExposalDelay, 0)                 \
    F(bool, SparkFlag, false)                   \
    F(int32_t, SparkState, 0)                   \
    F(int32_t, SparkIOId, 0)                    \
    F(int32_t, SparkReloadTime, 0)              \
    F(int32_t, SparkDuration, 0)                \
    F(int32_t, SparkType, 0)                    \
    F(int32_t, SparkDelay, 0)                   \
    F(std::vector<int32_t>, AlarmInIdList, )

class SnapshotTriggerParameter : public DomainRecord<330> {
public:
    QF_RECORD_FIELDS(SnapshotTriggerParameter, QF_SNAPSHOTTRIGGERPARAMETER_FIELDS)
};

// "CameraID" here, "CameraId" in the other snapshot records.
#define QF_REMOTESNAPSHOTPARAM_FIELDS(F) \
    F(int32_t, CameraID, 0)              \
    F(int32_t, Quality, 0)               \
    F(int32_t, PhotoFormat, 0)

class RemoteSnapshotParam : public DomainRecord<289> {
public:
    QF_RECORD_FIELDS(RemoteSnapshotParam, QF_REMOTESNAPSHOTPARAM_FIELDS)
};

#define QF_MANUALSNAPSHOTPARAMETER_FIELDS(F) \
    F(int32_t, CameraId, 0)                  \
    F(SnapshotParameter, SnapshotParameter, )

class ManualSnapshotParameter : public DomainRecord<177> {
public:
    QF_RECORD_FIELDS(ManualSnapshotParameter, QF_MANUALSNAPSHOTPARAMETER_FIELDS)
};

#define QF_SNAPSHOTSTATUS_FIELDS(F) \
    F(int32_t, CameraId, 0)         \
    F(int32_t, Status, 0)

class SnapshotStatus : public DomainRecord<328> {
public:
    QF_RECORD_FIELDS(SnapshotStatus, QF_SNAPSHOTSTATUS_FIELDS)
};

#define QF_SNAPSHOTSPACEINFO_FIELDS(F) \
    F(int32_t, UseableSpace, 0)

class SnapshotSpaceInfo : public DomainRecord<327> {
public:
    QF_RECORD_FIELDS(SnapshotSpaceInfo, QF_SNAPSHOTSPACEINFO_FIELDS)
};

// Snapshot files and their query. Where a time is held twice, as a 64-bit integer and
// broken down, the two are separate fields; neither is derived from the other.

#define QF_SNAPSHOTFILE_FIELDS(F)               \
    F(std::string, DeviceId, "")                \
    F(std::string, DeviceIp, "")                \
    F(int32_t, CameraId, 0)                     \
    F(int64_t, SnapshotFileTime, 0)             \
    F(TimeStruct, StructSnapshotFileTime, )     \
    F(int32_t, SnapshotFileLength, 0)           \
    F(int32_t, SnapshotPolicyType, 0)           \
    F(std::string, SnapshotFileName, "")        \
    F(bool, LockFlag, false)

class SnapshotFile : public DomainRecord<321> {
public:
    QF_RECORD_FIELDS(SnapshotFile, QF_SNAPSHOTFILE_FIELDS)
};

#define QF_SNAPSHOTQUERYCONDITION_FIELDS(F)   \
    F(std::string, DeviceId, "")              \
    F(std::string, DeviceIp, "")              \
    F(int32_t, CameraId, 0)                   \
    F(int64_t, QueryBeginTime, 0)             \
    F(TimeStruct, StructQueryBeginTime, )     \
    F(int64_t, QueryEndTime, 0)               \
    F(TimeStruct, StructQueryEndTime, )       \
    F(int32_t, SnapshotType, 0)               \
    F(bool, LockFlag, false)

class SnapshotQueryCondition : public DomainRecord<326> {
public:
    QF_RECORD_FIELDS(SnapshotQueryCondition, QF_SNAPSHOTQUERYCONDITION_FIELDS)
};

// The common query conditions first, then the snapshot conditions.
#define QF_SNAPSHOTQUERYINFO_FIELDS(F) \
    F(QueryInfo, QueryInfo, )          \
    F(int32_t, CameraId, 0)            \
    F(std::string, DeviceId, "")       \
    F(std::string, DeviceIp, "")       \
    F(int32_t, SnapshotType, 0)        \
    F(bool, LockFlag, false)

class SnapshotQueryInfo : public DomainRecord<1117> {
public:
    QF_RECORD_FIELDS(SnapshotQueryInfo, QF_SNAPSHOTQUERYINFO_FIELDS)
};

#define QF_SNAPSHOTQUERYRESULT_FIELDS(F) \
    F(std::vector<SnapshotFile>, SnapshotFileList, )

class SnapshotQueryResult : public DomainRecord<1118> {
public:
    QF_RECORD_FIELDS(SnapshotQueryResult, QF_SNAPSHOTQUERYRESULT_FIELDS)
};

// Storage.

#define QF_NASSTORAGEPARAM_FIELDS(F)   \
    F(std::string, NasIpAddress, "")   \
    F(std::string, NasUserName, "")    \
    F(std::string, NasPassword, "")    \
    F(std::string, NasPath, "")

class NasStorageParam : public DomainRecord<198> {
public:
    QF_RECORD_FIELDS(NasStorageParam, QF_NASSTORAGEPARAM_FIELDS)
};
