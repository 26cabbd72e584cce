/*
 * Declares the data records for finished recordings and for the rules that produce them.
 * RecordInfo and RecordTimeSegment describe recorded material, RecordState the state of a channel.
 * RecordPolicy joins the schedule slots and snapshot settings of one channel, so ScheduleTime and
 * SnapshotParameter must be declared before it.
 */
#pragma once
// Recording records: one recording, a channel's recording state, schedule slots,
// recorded segments and the recording policy of a channel.

#include "Domain/DomainRecord.h"
#include "Domain/Records/TimeStruct.h"
#include "Domain/Records/VideoParams.h"

#include <cstdint>
#include <string>
#include <vector>

// Begin and end are each held twice, as a number and as a TimeStruct. The fields are independent,
// so code that changes one form must set the other as well.
#define QF_RECORDINFO_FIELDS(F)            \
    F(std::string, DeviceId, "")           \
    F(std::string, DeviceIp, "")           \
    F(int32_t, ChannelId, 0)               \
    F(int32_t, RecordBeginTime, 0)         \
    F(TimeStruct, RecordBeginTimeStruct, ) \
    F(int32_t, RecordEndTime, 0)           \
    F(TimeStruct, RecordEndTimeStruct, )   \
    F(bool, LockFile, false)               \
    F(bool, Alarm, false)

class RecordInfo : public DomainRecord<276> {
public:
    QF_RECORD_FIELDS(RecordInfo, QF_RECORDINFO_FIELDS)
};

#define QF_RECORDSTATE_FIELDS(F) \
    F(std::string, DeviceId, "") \
    F(int32_t, ChannelId, 0)     \
    F(int32_t, State, 0)

class RecordState : public DomainRecord<282> {
public:
    QF_RECORD_FIELDS(RecordState, QF_RECORDSTATE_FIELDS)
};

// A slot has one start and one end. Recording from 8 to 12 and from 14 to 18 on the same day
// therefore takes two entries with the same WeekDay.
#define QF_SCHEDULETIME_FIELDS(F) \
    F(int32_t, WeekDay, 0)        \
    F(int32_t, StartTime, 0)      \
    F(int32_t, EndTime, 0)

class ScheduleTime : public DomainRecord<414> {
public:
    QF_RECORD_FIELDS(ScheduleTime, QF_SCHEDULETIME_FIELDS)
};

// RecordBeginTime and RecordEndTime are TimeStruct here, but plain numbers under the same names in
// RecordInfo.
#define QF_RECORDTIMESEGMENT_FIELDS(F) \
    F(TimeStruct, RecordBeginTime, )   \
    F(TimeStruct, RecordEndTime, )     \
    F(int32_t, RecordDataLength, 0)    \
    F(bool, Lock, false)               \
    F(bool, AlarmRecord, false)        \
    F(int32_t, VideoEncoderType, 0)

class RecordTimeSegment : public DomainRecord<413> {
public:
    QF_RECORD_FIELDS(RecordTimeSegment, QF_RECORDTIMESEGMENT_FIELDS)
};

#define QF_SNAPSHOTPARAMETER_FIELDS(F)    \
    F(int32_t, Duration, 0)               \
    F(VideoResolution, VideoResolution, ) \
    F(int32_t, Quality, 0)                \
    F(int32_t, Interval, 0)               \
    F(int32_t, ShootTimes, 0)

class SnapshotParameter : public DomainRecord<323> {
public:
    QF_RECORD_FIELDS(SnapshotParameter, QF_SNAPSHOTPARAMETER_FIELDS)
};

// A new record holds record mode 1; an element without "RecordMode" reads as 0.
#define QF_RECORDPOLICY_FIELDS(F)                    \
    F(bool, RecordOpenFlag, false)                   \
    F(int32_t, RecordMode, 1)                        \
    F(std::string, DeviceId, "")                     \
    F(int32_t, ChannelId, 0)                         \
    F(int32_t, StreamId, 0)                          \
    F(int32_t, SaveDays, 0)                          \
    F(bool, AudioOpenFlag, false)                    \
    F(int32_t, DiskGroupId, 0)                       \
    F(std::vector<ScheduleTime>, ScheduleTimeList, ) \
    F(SnapshotParameter, SnapshotParameter, )

// A new policy has an empty ScheduleTimeList and RecordOpenFlag false, so the mode of 1 alone does
// not switch recording on.
class RecordPolicy : public DomainRecord<411> {
public:
    QF_RECORD_FIELDS(RecordPolicy, QF_RECORDPOLICY_FIELDS)
};
