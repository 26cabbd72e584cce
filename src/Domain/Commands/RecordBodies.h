#pragma once
// Record bodies. "RecordPolicy", "ScheduleTime", "RecordTimeSegment" and "RecordState"
// are also the element names of parameter records, which the record factory makes from
// those names; the bodies here are written by type number only.

#include "Domain/DomainRecord.h"
#include "Domain/Records/RecordParams.h"

#include <cstdint>
#include <string>
#include <vector>

// Written under "ScheduleTime"; decoded by name it becomes the parameter record.
#define QF_ETSCHEDULETIME_FIELDS(F) \
    F(int32_t, WeekDay, 0)          \
    F(int32_t, StartTime, 0)        \
    F(int32_t, EndTime, 0)

class EtScheduleTime : public DomainRecord<805> {
public:
    QF_RECORD_FIELDS(EtScheduleTime, QF_ETSCHEDULETIME_FIELDS)
};

// Written under the element name "RecordPolicy", which decodes to the parameter record.
#define QF_ETRECORDPOLICY_FIELDS(F)                    \
    F(bool, ScheduleRecordOpenFlag, false)             \
    F(int32_t, ScheduleReocrdType, 0)                  \
    F(int32_t, ChannelId, 0)                           \
    F(int32_t, StreamId, 0)                            \
    F(int32_t, SaveDays, 0)                            \
    F(bool, AudioOpenFlag, false)                      \
    F(bool, CycleWriteFlag, false)                     \
    F(int32_t, DiskGroupId, 0)                         \
    F(std::vector<EtScheduleTime>, ScheduleTimeList, )

class EtRecordPolicy : public DomainRecord<804> {
public:
    QF_RECORD_FIELDS(EtRecordPolicy, QF_ETRECORDPOLICY_FIELDS)
};

#define QF_ETRECORDQUERY_FIELDS(F) \
    F(int32_t, ChannelId, 0)       \
    F(int32_t, BeginTime, 0)       \
    F(int32_t, EndTime, 0)         \
    F(int32_t, RecordType, 0)

class EtRecordQuery : public DomainRecord<809> {
public:
    QF_RECORD_FIELDS(EtRecordQuery, QF_ETRECORDQUERY_FIELDS)
};

// Written under "RecordTimeSegment"; decoded by name it becomes the parameter record.
#define QF_ETRECORDTIMESEGMENT_FIELDS(F) \
    F(int32_t, BeginTime, 0)             \
    F(int32_t, EndTime, 0)               \
    F(int32_t, RecordType, 0)            \
    F(int32_t, RecordDataLen, 0)

class EtRecordTimeSegment : public DomainRecord<811> {
public:
    QF_RECORD_FIELDS(EtRecordTimeSegment, QF_ETRECORDTIMESEGMENT_FIELDS)
};

#define QF_ETRECORDOPEN_FIELDS(F) \
    F(RecordInfo, RecordInfo, )   \
    F(int32_t, Mode, 0)

class EtRecordOpen : public DomainRecord<1010> {
public:
    QF_RECORD_FIELDS(EtRecordOpen, QF_ETRECORDOPEN_FIELDS)
};

// The two halves of the first time stamp, high half first; joining them is the caller's business.
#define QF_ETRECORDSEGMENTFIRSTTIMESTAMPRESP_FIELDS(F) \
    F(int32_t, TimeStampLengthHigh32, 0)               \
    F(int32_t, TimeStampLengthLow32, 0)

class EtRecordSegmentFirstTimeStampResp : public DomainRecord<1013> {
public:
    QF_RECORD_FIELDS(EtRecordSegmentFirstTimeStampResp, QF_ETRECORDSEGMENTFIRSTTIMESTAMPRESP_FIELDS)
};

#define QF_ETRECORDSERVICESTATE_FIELDS(F) \
    F(int32_t, RecordServiceState, 0)

class EtRecordServiceState : public DomainRecord<1014> {
public:
    QF_RECORD_FIELDS(EtRecordServiceState, QF_ETRECORDSERVICESTATE_FIELDS)
};

// Written under "RecordState"; decoded by name it becomes the parameter record.
#define QF_ETRECORDSTATE_FIELDS(F)                 \
    F(std::string, DeviceId, "")                   \
    F(std::vector<RecordState>, RecordStateList, )

class EtRecordState : public DomainRecord<1015> {
public:
    QF_RECORD_FIELDS(EtRecordState, QF_ETRECORDSTATE_FIELDS)
};
