/*
 * Builds the recording messages by one pattern: a field-list macro gives the type, name and start
 * value of each field, and the class below it passes its own name and that list to
 * QF_RECORD_FIELDS. The classes add no code of their own. Larger messages are put together from
 * smaller records, so a query carries the common QueryInfo and a result carries recorded segments.
 * A list has to be defined above the class that expands it, and registerRecordingParamRecords
 * names each class again. The macros are not undefined afterwards, so their names stay taken
 * wherever this header is included.
 */
#pragma once
// Recording parameter records: the recording policies (file writing, upload, disk space,
// retention, schedules), manual recording, the search and query of recorded files and
// time segments with their results, a camera's record summary and statistics, and the
// control messages of a record playback stream. The recorded segment RecordTimeSegment
// is in RecordParams.h. Codes, sizes and integer times pass through unchanged; where a
// time is held twice, as an integer and broken down, neither is derived from the other.

#include "Domain/DomainRecord.h"
#include "Domain/InetAddr.h"
#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/DiskStorageRecords.h"
#include "Domain/Records/MediaParamRecords.h"
#include "Domain/Records/RecordParams.h"
#include "Domain/Records/ScheduleRecords.h"
#include "Domain/Records/SnapshotStorageRecords.h"
#include "Domain/Records/TimeStruct.h"
#include "Domain/Records/VideoParams.h"

#include <cstdint>
#include <string>
#include <vector>

// Recording policies.

#define QF_WRITEPOLICY_FIELDS(F)        \
    F(int32_t, StoragePolicy, 0)        \
    F(int32_t, RecordLengthMode, 0)     \
    F(int32_t, RecordFileMaxSize, 0)    \
    F(int32_t, RecordFileTime, 0)       \
    F(std::string, FileNameSuffix, "")  \
    F(int32_t, RecordFormatType, 0)

// The number is a template argument, so DomainRecord<403> and DomainRecord<362> are two distinct
// base types. The numbers follow no order in this header, and a neighbour's number says nothing
// about which ones are free.
class WritePolicy : public DomainRecord<403> {
public:
    QF_RECORD_FIELDS(WritePolicy, QF_WRITEPOLICY_FIELDS)
};

// A new record has the upload switched off, no server text and port 0. The port is unsigned 16-bit
// and ends at 65535; a wider number is cut on conversion, so 65536 would arrive as 0.
#define QF_UPLOADPOLICY_FIELDS(F)         \
    F(bool, UploadEnableFlag, false)      \
    F(std::string, UploadServerIP, "")    \
    F(uint16_t, UploadServerPort, 0)      \
    F(int32_t, IPProtoVer, 0)

class UploadPolicy : public DomainRecord<362> {
public:
    QF_RECORD_FIELDS(UploadPolicy, QF_UPLOADPOLICY_FIELDS)
};

// The two shares keep their fractions.
#define QF_SPACEPOLICY_FIELDS(F)                    \
    F(int32_t, CameraId, 0)                         \
    F(int32_t, MaxDiskSize, 0)                      \
    F(float, ScheduleRecordDiskSizePercent, 0.0f)   \
    F(float, AlarmRecordDiskSizePercent, 0.0f)

// A float holds 12.5 exactly but 33.3 only nearly, so compare a share within a tolerance and not
// with ==. The list itself puts no bound on either share or on their sum.
class SpacePolicy : public DomainRecord<335> {
public:
    QF_RECORD_FIELDS(SpacePolicy, QF_SPACEPOLICY_FIELDS)
};

// DeviceRecordStatReport has a RecordSaveDays too. The two belong to separate records, and setting
// the policy does not alter a report.
#define QF_SAVEPOLICY_FIELDS(F) \
    F(int32_t, RecordSaveDays, 0)

class SavePolicy : public DomainRecord<301> {
public:
    QF_RECORD_FIELDS(SavePolicy, QF_SAVEPOLICY_FIELDS)
};

// The schedule of one weekday.
#define QF_SCHEDULEWEEK_FIELDS(F) \
    F(int32_t, WeekDay, 0)        \
    F(std::vector<ScheduleTime>, ScheduleTimeList, )

class ScheduleWeek : public DomainRecord<308> {
public:
    QF_RECORD_FIELDS(ScheduleWeek, QF_SCHEDULEWEEK_FIELDS)
};

// In the last entry the first ScheduleTimeParam is the type and the second the field name. The
// start value is left empty for a nested record, but its comma stays, so that the entry still has
// three arguments like the others.
#define QF_SCHEDULERECORDPOLICY_FIELDS(F)     \
    F(bool, ScheduleRecordOpen, false)        \
    F(int32_t, ScheduleRecordType, 0)         \
    F(ScheduleTimeParam, ScheduleTimeParam, )

class ScheduleRecordPolicy : public DomainRecord<305> {
public:
    QF_RECORD_FIELDS(ScheduleRecordPolicy, QF_SCHEDULERECORDPOLICY_FIELDS)
};

// Carries the content of ScheduleRecordPolicy for a named device and camera. The switch is
// EnableRecord here and ScheduleRecordOpen there, so a copy by field name would miss it;
// EnableRecordAudio has no counterpart in the policy.
#define QF_SCHEDULERECORDPARAM_FIELDS(F)      \
    F(std::string, DeviceId, "")              \
    F(int32_t, CameraId, 0)                   \
    F(bool, EnableRecord, false)              \
    F(int32_t, ScheduleRecordType, 0)         \
    F(ScheduleTimeParam, ScheduleTimeParam, ) \
    F(bool, EnableRecordAudio, false)

class ScheduleRecordParam : public DomainRecord<304> {
public:
    QF_RECORD_FIELDS(ScheduleRecordParam, QF_SCHEDULERECORDPARAM_FIELDS)
};

// Manual recording.

// A manual recording command or its state; its number lies outside the range of the
// other parameter records.
#define QF_MANUALRECORD_FIELDS(F) \
    F(int32_t, ChannelId, 0)      \
    F(int32_t, ControlType, 0)    \
    F(int32_t, Status, 0)         \
    F(int32_t, Duration, 0)

// The source is a ChannelId here but a CameraId in ManualRecordParameter and ManualRecordStatus,
// and the length is Duration here but RecordDuration in ManualRecordParameter.
class ManualRecord : public DomainRecord<808> {
public:
    QF_RECORD_FIELDS(ManualRecord, QF_MANUALRECORD_FIELDS)
};

#define QF_MANUALRECORDPARAMETER_FIELDS(F) \
    F(int32_t, CameraId, 0)                \
    F(int32_t, StreamId, 0)                \
    F(int32_t, RecordDuration, 0)

class ManualRecordParameter : public DomainRecord<174> {
public:
    QF_RECORD_FIELDS(ManualRecordParameter, QF_MANUALRECORDPARAMETER_FIELDS)
};

// RecordInfo is defined in RecordParams.h and nested whole, so a change to its fields reaches this
// record without an edit here.
#define QF_MANUALRECORDPOLICY_FIELDS(F) \
    F(RecordInfo, RecordInfo, )         \
    F(bool, Locked, false)              \
    F(int32_t, PreTime, 0)              \
    F(int32_t, DelayTime, 0)

class ManualRecordPolicy : public DomainRecord<175> {
public:
    QF_RECORD_FIELDS(ManualRecordPolicy, QF_MANUALRECORDPOLICY_FIELDS)
};

#define QF_MANUALRECORDSTATUS_FIELDS(F) \
    F(int32_t, CameraId, 0)             \
    F(int32_t, RecordStatus, 0)

class ManualRecordStatus : public DomainRecord<176> {
public:
    QF_RECORD_FIELDS(ManualRecordStatus, QF_MANUALRECORDSTATUS_FIELDS)
};

// Record files and their search.

#define QF_RECORDFILE_FIELDS(F)          \
    F(int32_t, Id, 0)                    \
    F(std::string, DeviceId, "")         \
    F(std::string, DeviceName, "")       \
    F(int32_t, CameraId, 0)              \
    F(std::string, CameraName, "")       \
    F(std::string, DeviceIp, "")         \
    F(std::string, RecordFileName, "")   \
    F(int32_t, RecordTime, 0)            \
    F(int32_t, RecordType, 0)            \
    F(int32_t, AlarmId, 0)               \
    F(int32_t, AlarmType, 0)             \
    F(int32_t, FileByteLength, 0)        \
    F(int32_t, FileTimeLength, 0)        \
    F(int32_t, ImageFormatId, 0)

// FileByteLength is a signed 32-bit number and ends at 2147483647, one byte short of 2 GiB. Add up
// lengths in int64_t: two files of 1500000000 bytes make 3000000000, which no longer fits in 32
// bits.
class RecordFile : public DomainRecord<273> {
public:
    QF_RECORD_FIELDS(RecordFile, QF_RECORDFILE_FIELDS)
};

#define QF_RECORDFILEEX_FIELDS(F)                \
    F(std::string, DeviceId, "")                 \
    F(std::string, DeviceIp, "")                 \
    F(int32_t, CameraId, 0)                      \
    F(int32_t, RecordFileBeginTime, 0)           \
    F(TimeStruct, StructRecordFileBeginTime, )   \
    F(std::string, RecordFileName, "")           \
    F(RecordDirInfo, RecordDirInfo, )

class RecordFileEx : public DomainRecord<274> {
public:
    QF_RECORD_FIELDS(RecordFileEx, QF_RECORDFILEEX_FIELDS)
};

// Ten fields match RecordFile in name and type. The single RecordTime of a file becomes the pair
// StartTime and EndTime, and the file's Id and its two lengths are left out.
#define QF_RECORDFILESEARCHPARAM_FIELDS(F) \
    F(std::string, DeviceId, "")           \
    F(std::string, DeviceName, "")         \
    F(int32_t, CameraId, 0)                \
    F(std::string, CameraName, "")         \
    F(std::string, DeviceIp, "")           \
    F(std::string, RecordFileName, "")     \
    F(int32_t, StartTime, 0)               \
    F(int32_t, EndTime, 0)                 \
    F(int32_t, RecordType, 0)              \
    F(int32_t, AlarmId, 0)                 \
    F(int32_t, AlarmType, 0)               \
    F(int32_t, ImageFormatId, 0)

class RecordFileSearchParam : public DomainRecord<275> {
public:
    QF_RECORD_FIELDS(RecordFileSearchParam, QF_RECORDFILESEARCHPARAM_FIELDS)
};

// Each line of a list except the last ends in a backslash, with nothing after it. Lines are joined
// before comments are removed, so a // note inside the list would swallow the fields that follow;
// keep notes above the #define.
#define QF_RECORDBACKUPPARAM_FIELDS(F) \
    F(int32_t, FileSize, 0)            \
    F(int32_t, SubDirType, 0)          \
    F(bool, CommonFile, false)         \
    F(RecordDirInfo, RecordDirInfo, )

class RecordBackupParam : public DomainRecord<270> {
public:
    QF_RECORD_FIELDS(RecordBackupParam, QF_RECORDBACKUPPARAM_FIELDS)
};

// The four space figures are 64-bit and keep values past 2^31 - 1.
#define QF_RECORDDIRSPACEINFO_FIELDS(F)  \
    F(RecordDirInfo, RecordDirInfo, )    \
    F(int64_t, TotalSpace, 0)            \
    F(int64_t, FreeSpace, 0)             \
    F(int64_t, ActualUseableSpace, 0)    \
    F(int64_t, RecordFileSize, 0)

class RecordDirSpaceInfo : public DomainRecord<272> {
public:
    QF_RECORD_FIELDS(RecordDirSpaceInfo, QF_RECORDDIRSPACEINFO_FIELDS)
};

// Record queries.

#define QF_RECORDQUERYCONDITION_FIELDS(F)          \
    F(std::string, DeviceId, "")                   \
    F(std::string, DeviceIp, "")                   \
    F(int32_t, ChannelId, 0)                       \
    F(int32_t, RecordBeginTime, 0)                 \
    F(TimeStruct, StructRecordBeginTime, )         \
    F(int32_t, RecordEndTime, 0)                   \
    F(TimeStruct, StructRecordEndTime, )           \
    F(int32_t, RecordSegmentInterval, 0)           \
    F(int32_t, RecordQueryTimePrecision, 0)        \
    F(bool, LockFlag, false)                       \
    F(bool, AlarmFlag, false)                      \
    F(std::vector<AlarmExType>, AlarmExTypeList, )

// The span takes four fields, because begin and end are each held in two forms. Setting just
// RecordEndTime leaves StructRecordEndTime at the earlier end, and the record then describes two
// different spans.
class RecordQueryCondition : public DomainRecord<280> {
public:
    QF_RECORD_FIELDS(RecordQueryCondition, QF_RECORDQUERYCONDITION_FIELDS)
};

// The common query conditions first, then the record conditions.
#define QF_RECORDQUERYINFO_FIELDS(F)        \
    F(QueryInfo, QueryInfo, )               \
    F(int32_t, ChannelId, 0)                \
    F(std::string, DeviceId, "")            \
    F(std::string, DeviceIp, "")            \
    F(int32_t, RecordSegmentInterval, 0)    \
    F(bool, LockFlag, false)                \
    F(int32_t, RecordQueryTimePrecision, 0) \
    F(int32_t, Type, 0)

// DeviceId, ChannelId and RecordSegmentInterval occur twice, here and inside the nested QueryInfo.
// They are separate fields: with ChannelId 3 set here, the nested one still holds its start value
// 0. The begin and end of the query exist only in the nested record.
class RecordQueryInfo : public DomainRecord<1119> {
public:
    QF_RECORD_FIELDS(RecordQueryInfo, QF_RECORDQUERYINFO_FIELDS)
};

#define QF_RECORDQUERYRESULT_FIELDS(F) \
    F(std::vector<RecordTimeSegment>, RecordTimeSegmentList, )

// Carries no count and no page indices. The number of segments is the length of the list; page
// indices and a total are in QueryResult.
class RecordQueryResult : public DomainRecord<412> {
public:
    QF_RECORD_FIELDS(RecordQueryResult, QF_RECORDQUERYRESULT_FIELDS)
};

// "Struct" ends the names of the broken-down times here, while in RecordQueryCondition it begins
// them: RecordBeginTimeStruct against StructRecordBeginTime.
#define QF_RECORDSUMMARYINFO_FIELDS(F)     \
    F(std::string, DeviceId, "")           \
    F(std::string, DeviceIp, "")           \
    F(int32_t, ChannelId, 0)               \
    F(int32_t, RecordBeginTime, 0)         \
    F(int32_t, RecordEndTime, 0)           \
    F(TimeStruct, RecordBeginTimeStruct, ) \
    F(TimeStruct, RecordEndTimeStruct, )

class RecordSummaryInfo : public DomainRecord<286> {
public:
    QF_RECORD_FIELDS(RecordSummaryInfo, QF_RECORDSUMMARYINFO_FIELDS)
};

// RecordDataList holds each text once, in ascending byte order.
#define QF_DEVICERECORDSTATREPORT_FIELDS(F) \
    F(std::string, DeviceId, "")            \
    F(int32_t, CameraId, 0)                 \
    F(int32_t, AvgDataSpeed, 0)             \
    F(bool, EnoughSpace, false)             \
    F(bool, CycleWrite, false)              \
    F(int32_t, RecordLeftDays, 0)           \
    F(int32_t, DeviceGroupId, 0)            \
    F(int32_t, RecordSaveDays, 0)           \
    F(DomainTextSet, RecordDataList, )      \
    F(int32_t, UpdateTime, 0)

// Adding "b", "a" and "b" to RecordDataList leaves "a", "b". Capitals sort before small letters,
// as "B" is byte 66 and "a" is 97. Neither the order of adding nor a repeat can carry meaning.
class DeviceRecordStatReport : public DomainRecord<113> {
public:
    QF_RECORD_FIELDS(DeviceRecordStatReport, QF_DEVICERECORDSTATREPORT_FIELDS)
};

// The recording quality of one camera, in the fields (and XML form) of the encoder
// quality of a camera.
#define QF_RECORDQUALITYPARAM_FIELDS(F)          \
    F(int32_t, CameraId, 0)                      \
    F(VideoEncodeQuality, VideoEncodeQuality, )  \
    F(AudioEncodeQuality, AudioEncodeQuality, )

class RecordQualityParam : public DomainRecord<279> {
public:
    QF_RECORD_FIELDS(RecordQualityParam, QF_RECORDQUALITYPARAM_FIELDS)
};

// Record playback streams.

#define QF_PLAYEXCEPTION_FIELDS(F) \
    F(int32_t, ConsumerId, 0)      \
    F(int32_t, ErrorNO, 0)

// Stands before RecordStreamCtrlInfo because that record's list uses this type.
class PlayException : public DomainRecord<222> {
public:
    QF_RECORD_FIELDS(PlayException, QF_PLAYEXCEPTION_FIELDS)
};

// "Paramer1" and "Paramer2" are the device's own spellings.
#define QF_RECORDSTREAMCTRLINFO_FIELDS(F) \
    F(int32_t, Paramer1, 0)               \
    F(int32_t, Paramer2, 0)               \
    F(int32_t, ManagerId, 0)              \
    F(int32_t, CtrlType, 0)               \
    F(std::vector<PlayException>, PlayExceptionList, )

// ManagerId is held once for the message, while each entry of PlayExceptionList has its own
// ConsumerId, so one message can report errors of several consumers.
class RecordStreamCtrlInfo : public DomainRecord<284> {
public:
    QF_RECORD_FIELDS(RecordStreamCtrlInfo, QF_RECORDSTREAMCTRLINFO_FIELDS)
};

#define QF_RECORDSTREAMRESPONSEINFO_FIELDS(F) \
    F(int32_t, ConsumerId, 0)                 \
    F(InetAddr, InetAddr, )                   \
    F(int32_t, ManagerId, 0)

// Speaks of one consumer, so ConsumerId is a direct field here and not part of a list.
class RecordStreamResponseInfo : public DomainRecord<285> {
public:
    QF_RECORD_FIELDS(RecordStreamResponseInfo, QF_RECORDSTREAMRESPONSEINFO_FIELDS)
};
