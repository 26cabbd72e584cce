#pragma once
// What happens when an alarm fires and how past alarms are found: the linked actions of
// an alarm source (mail, PTZ commands, alarm outputs), the recorder's alarm recording,
// linkage and action policies, the alarm log query and its rows, and the alarm query
// and its rows.
//
// Related records spell one key differently, as the device does: DeviceIp in the log
// records and AlarmInfo, DeviceIP in the query records.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/SnapshotStorageRecords.h"
#include "Domain/Records/TimeStruct.h"
#include "Domain/Records/ValueRecords.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_SENDMAILACTION_FIELDS(F) \
    F(bool, SendMailFlag, false)    \
    F(int32_t, CameraId, 0)         \
    F(bool, SendPictureFlag, false)

class SendMailAction : public DomainRecord<312> {
public:
    QF_RECORD_FIELDS(SendMailAction, QF_SENDMAILACTION_FIELDS)
};

#define QF_ALARMPTZACTIONEX_FIELDS(F) \
    F(int32_t, CameraId, 0)           \
    F(std::string, PtzCmd, "")

class AlarmPTZActionEx : public DomainRecord<22> {
public:
    QF_RECORD_FIELDS(AlarmPTZActionEx, QF_ALARMPTZACTIONEX_FIELDS)
};

// AlarmOutList holds the numbers of the alarm outputs, in the device's order.
#define QF_ALARMACTION_FIELDS(F)                        \
    F(std::string, DeviceId, "")                        \
    F(int32_t, MajorType, 0)                            \
    F(int32_t, MinorType, 0)                            \
    F(std::string, SourceId, "")                        \
    F(SendMailAction, SendMailAction, )                 \
    F(std::vector<AlarmPTZActionEx>, AlarmPTZList, )    \
    F(std::vector<int32_t>, AlarmOutList, )

class AlarmAction : public DomainRecord<1> {
public:
    QF_RECORD_FIELDS(AlarmAction, QF_ALARMACTION_FIELDS)
};

#define QF_ALARMRECORDPOLICY_FIELDS(F) \
    F(int32_t, PreTime, 0)             \
    F(int32_t, DelayTime, 0)           \
    F(bool, Locked, false)             \
    F(bool, Opened, false)             \
    F(std::vector<AlarmEvent>, AlarmEventList, )

class AlarmRecordPolicy : public DomainRecord<24> {
public:
    QF_RECORD_FIELDS(AlarmRecordPolicy, QF_ALARMRECORDPOLICY_FIELDS)
};

#define QF_ALARMLINKAGEPOLICY_FIELDS(F) \
    F(int32_t, PolicyID, 0)             \
    F(int32_t, SourceType, 0)           \
    F(int32_t, SourceID, 0)             \
    F(int32_t, MajorType, 0)            \
    F(int32_t, MinorType, 0)            \
    F(std::string, ActionOwnerID, "")   \
    F(int32_t, ActionType, 0)           \
    F(int32_t, ActionID, 0)

class AlarmLinkagePolicy : public DomainRecord<5063> {
public:
    QF_RECORD_FIELDS(AlarmLinkagePolicy, QF_ALARMLINKAGEPOLICY_FIELDS)
};

// One action of the recorder; it exists only in the list of an AlarmActionPolicy (the
// factories neither name nor make it). Its named parameters are an attribute list.
#define QF_NVRALARMACTION_FIELDS(F)                  \
    F(int32_t, ActionType, 0)                        \
    F(std::vector<int32_t>, ActiveIdList, )          \
    F(bool, EnableFlag, false)                       \
    F(VLAttributeList, NVRAlarmActionParamList, )

class NVRAlarmAction : public DomainRecord<5000> {
public:
    QF_RECORD_FIELDS(NVRAlarmAction, QF_NVRALARMACTION_FIELDS)
};

#define QF_ALARMACTIONPOLICY_FIELDS(F) \
    F(int32_t, AlarmType, 0)           \
    F(int32_t, AlarmId, 0)             \
    F(std::vector<NVRAlarmAction>, NVRAlarmActionList, )

class AlarmActionPolicy : public DomainRecord<5001> {
public:
    QF_RECORD_FIELDS(AlarmActionPolicy, QF_ALARMACTIONPOLICY_FIELDS)
};

#define QF_ALARMLOGQUERYPARAM_FIELDS(F) \
    F(std::string, DeviceId, "")        \
    F(std::string, DeviceIp, "")        \
    F(std::string, SourceId, "")        \
    F(int32_t, StartTime, 0)            \
    F(int32_t, EndTime, 0)              \
    F(int32_t, AlarmType, 0)            \
    F(int32_t, AlarmMajorType, 0)       \
    F(int32_t, AlarmMinorType, 0)

class AlarmLogQueryParam : public DomainRecord<13> {
public:
    QF_RECORD_FIELDS(AlarmLogQueryParam, QF_ALARMLOGQUERYPARAM_FIELDS)
};

// AlarmFlag is a number, not a flag.
#define QF_ALARMLOGRECORDSET_FIELDS(F)     \
    F(std::string, DeviceId, "")           \
    F(std::string, DeviceIp, "")           \
    F(std::string, AlarmSrcId, "")         \
    F(std::string, AlarmDescription, "")   \
    F(int32_t, AlarmType, 0)               \
    F(int32_t, AlarmMajorType, 0)          \
    F(int32_t, AlarmMinorType, 0)          \
    F(int32_t, AlarmSourceId, 0)           \
    F(std::string, AlarmSourceName, "")    \
    F(int32_t, AlarmTime, 0)               \
    F(int32_t, AlarmStartTime, 0)          \
    F(int32_t, AlarmEndTime, 0)            \
    F(int32_t, DeviceType, 0)              \
    F(int32_t, EventType, 0)               \
    F(int32_t, AlarmCode, 0)               \
    F(int32_t, AlarmFlag, 0)

class AlarmLogRecordSet : public DomainRecord<14> {
public:
    QF_RECORD_FIELDS(AlarmLogRecordSet, QF_ALARMLOGRECORDSET_FIELDS)
};

// The conditions every query shares come first.
#define QF_ALARMQUERYINFO_FIELDS(F)  \
    F(QueryInfo, QueryInfo, )        \
    F(std::string, DeviceId, "")     \
    F(std::string, DeviceIP, "")     \
    F(std::string, SourceId, "")     \
    F(std::string, SourceName, "")   \
    F(int32_t, MajorType, 0)         \
    F(int32_t, MinorType, 0)

class AlarmQueryInfo : public DomainRecord<1115> {
public:
    QF_RECORD_FIELDS(AlarmQueryInfo, QF_ALARMQUERYINFO_FIELDS)
};

#define QF_ALARMINFORECORDSET_FIELDS(F) \
    F(std::string, DeviceId, "")        \
    F(std::string, DeviceIP, "")        \
    F(int32_t, DeviceType, 0)           \
    F(int32_t, SourceType, 0)           \
    F(int32_t, SourceId, 0)             \
    F(int32_t, MajorType, 0)            \
    F(int32_t, MinorType, 0)            \
    F(std::string, Description, "")     \
    F(TimeStruct, AlarmBeginTime, )     \
    F(TimeStruct, AlarmEndTime, )

class AlarmInfoRecordSet : public DomainRecord<407> {
public:
    QF_RECORD_FIELDS(AlarmInfoRecordSet, QF_ALARMINFORECORDSET_FIELDS)
};

#define QF_ALARMQUERYRESULT_FIELDS(F) \
    F(std::vector<AlarmInfoRecordSet>, AlarmInfoList, )

class AlarmQueryResult : public DomainRecord<1116> {
public:
    QF_RECORD_FIELDS(AlarmQueryResult, QF_ALARMQUERYRESULT_FIELDS)
};

// AlarmTime and StructAlarmTime are separate fields; neither is derived from the other.
#define QF_ALARMINFO_FIELDS(F)          \
    F(std::string, DeviceId, "")        \
    F(std::string, DeviceIp, "")        \
    F(int32_t, DeviceType, 0)           \
    F(int32_t, SourceType, 0)           \
    F(int32_t, SourceId, 0)             \
    F(std::string, SourceName, "")      \
    F(int32_t, MajorType, 0)            \
    F(int32_t, MinorType, 0)            \
    F(int32_t, AlarmFlag, 0)            \
    F(int32_t, AlarmTime, 0)            \
    F(TimeStruct, StructAlarmTime, )    \
    F(std::string, Description, "")

class AlarmInfo : public DomainRecord<406> {
public:
    QF_RECORD_FIELDS(AlarmInfo, QF_ALARMINFO_FIELDS)
};
