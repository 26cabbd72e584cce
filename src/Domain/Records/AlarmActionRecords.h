#pragma once
// What a device does when an alarm fires: the numbered alarm actions on their common
// part AlarmActionParam, and the link to an action by kind and number.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>

// The common part of the numbered actions; also a record of its own. ActionType: 1 alarm
// output, 2 mail, 4 recording, as the constructors of the actions set it.
#define QF_ALARMACTIONPARAM_FIELDS(F) \
    F(int32_t, ActionType, 0)         \
    F(int32_t, ActionID, 0)           \
    F(std::string, ActionName, "")

class AlarmActionParam : public DomainRecord<5058> {
public:
    QF_RECORD_FIELDS(AlarmActionParam, QF_ALARMACTIONPARAM_FIELDS)
};

#define QF_RECORDACTIONPARAM_FIELDS(F) \
    F(bool, PreRecordFlag, false)      \
    F(int32_t, DelayRecordTime, 0)

class RecordActionParam : public DomainRecord<5060, AlarmActionParam> {
public:
    QF_RECORD_FIELDS(RecordActionParam, QF_RECORDACTIONPARAM_FIELDS)

    RecordActionParam() { setActionType(4); }
};

// A fresh record carries the PTZ action number 3 and leaves the action type at 0.
#define QF_PTZACTIONPARAM_FIELDS(F) \
    F(int32_t, PTZActionType, 0)    \
    F(int32_t, PTZActionID, 3)      \
    F(int32_t, PTZChannelID, 0)

class PTZActionParam : public DomainRecord<5061, AlarmActionParam> {
public:
    QF_RECORD_FIELDS(PTZActionParam, QF_PTZACTIONPARAM_FIELDS)
};

// The alarm output of a device or camera, addressed by device; the action type stays 0.
#define QF_ALARMOUTACTION_FIELDS(F) \
    F(std::string, DeviceId, "")    \
    F(int32_t, AlarmOutId, 0)       \
    F(int32_t, AlarmOutFlag, 0)     \
    F(int32_t, EventTypeId, 0)      \
    F(int32_t, AlarmTime, 0)

class AlarmOutAction : public DomainRecord<15, AlarmActionParam> {
public:
    QF_RECORD_FIELDS(AlarmOutAction, QF_ALARMOUTACTION_FIELDS)
};

// A reference to an action by kind (as AlarmActionParam's ActionType) and number.
#define QF_ALARMLINKAGEPARAM_FIELDS(F) \
    F(int32_t, ActionType, 0)          \
    F(int32_t, ActionID, 0)

class AlarmLinkageParam : public DomainRecord<5064> {
public:
    QF_RECORD_FIELDS(AlarmLinkageParam, QF_ALARMLINKAGEPARAM_FIELDS)
};
