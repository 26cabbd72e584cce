#pragma once
// What a device does when an alarm fires: the numbered actions (mail, alarm output,
// recording, PTZ) on their common base AlarmActionParam, the device-addressed actions
// of a camera's alarm events, and the references by kind and number that link them.

#include "Domain/DomainRecord.h"
#include "Domain/Records/OsdRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// ActionType: 1 alarm output, 2 mail, 3 PTZ, 4 recording, as the subclasses set it;
// the codes are the device's and pass through unchanged.
#define QF_ALARMACTIONPARAM_FIELDS(F) \
    F(int32_t, ActionType, 0)         \
    F(int32_t, ActionID, 0)           \
    F(std::string, ActionName, "")

class AlarmActionParam : public DomainRecord<5058> {
public:
    QF_RECORD_FIELDS(AlarmActionParam, QF_ALARMACTIONPARAM_FIELDS)
};

// Each recipient travels as an element "RecipientEmailAddress" with the address in its
// attribute of the same name.
#define QF_SMTPACTIONPARAM_FIELDS(F)                          \
    F(std::string, SMTPServerAddr, "")                        \
    F(uint16_t, SMTPServerPort, 0)                            \
    F(std::string, SMTPUserName, "")                          \
    F(std::string, SMTPPassword, "")                          \
    F(std::string, SenderEmailAddress, "")                    \
    F(std::vector<std::string>, RecipientEmailAddressList, )  \
    F(int32_t, AttachmentImageQuality, 0)                     \
    F(int32_t, TransportMode, 0)

class SMTPActionParam : public DomainRecord<5062, AlarmActionParam> {
public:
    QF_RECORD_FIELDS(SMTPActionParam, QF_SMTPACTIONPARAM_FIELDS)

    // A new mail action is of kind 2; a copy keeps the kind of its source.
    SMTPActionParam() { setActionType(2); }
};

#define QF_IOALARMOUTACTIONPARAM_FIELDS(F) \
    F(int32_t, AlarmOutSignal, 1)          \
    F(int32_t, AlarmOutMode, 0)            \
    F(float, AlarmOutFrequency, 0.0f)      \
    F(int32_t, AlarmTime, 0)

class IOAlarmOutActionParam : public DomainRecord<5059, AlarmActionParam> {
public:
    QF_RECORD_FIELDS(IOAlarmOutActionParam, QF_IOALARMOUTACTIONPARAM_FIELDS)

    // A new alarm-output action is of kind 1; a copy keeps the kind of its source.
    IOAlarmOutActionParam() { setActionType(1); }
};

#define QF_RECORDACTIONPARAM_FIELDS(F) \
    F(bool, PreRecordFlag, false)      \
    F(int32_t, DelayRecordTime, 0)

class RecordActionParam : public DomainRecord<5060, AlarmActionParam> {
public:
    QF_RECORD_FIELDS(RecordActionParam, QF_RECORDACTIONPARAM_FIELDS)

    // A new recording action is of kind 4; a copy keeps the kind of its source.
    RecordActionParam() { setActionType(4); }
};

#define QF_PTZACTIONPARAM_FIELDS(F) \
    F(int32_t, PTZActionType, 0)    \
    F(int32_t, PTZActionID, 0)      \
    F(int32_t, PTZChannelID, 0)

class PTZActionParam : public DomainRecord<5061, AlarmActionParam> {
public:
    QF_RECORD_FIELDS(PTZActionParam, QF_PTZACTIONPARAM_FIELDS)

    // A new PTZ action is of kind 3, like its siblings that carry their kind; its own
    // PTZ action number starts at 0. A copy keeps the kind of its source.
    PTZActionParam() { setActionType(3); }
};

// The alarm output of a device or camera, addressed by device; ActionType stays 0.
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

// The recording of a camera, addressed by device; ActionType stays 0.
#define QF_ALARMRECORDACTION_FIELDS(F) \
    F(std::string, DeviceId, "")       \
    F(int32_t, CameraId, 0)            \
    F(int32_t, PreRecordTime, 0)       \
    F(int32_t, RecordTime, 0)          \
    F(int32_t, EventTypeId, 0)         \
    F(bool, EnableRecordAudio, false)

class AlarmRecordAction : public DomainRecord<23, AlarmActionParam> {
public:
    QF_RECORD_FIELDS(AlarmRecordAction, QF_ALARMRECORDACTION_FIELDS)
};

// PtzOperationCmdLen is the device's own count; nothing ties it to the command's length.
#define QF_ALARMPTZACTION_FIELDS(F)         \
    F(int32_t, EventTypeId, 0)              \
    F(std::string, DeviceId, "")            \
    F(int32_t, CameraId, 0)                 \
    F(int32_t, ComId, 0)                    \
    F(int32_t, PtzId, 0)                    \
    F(std::string, PtzOperationCmd, "")     \
    F(int32_t, PtzOperationCmdLen, 0)       \
    F(int32_t, Reserve, 0)

class AlarmPTZAction : public DomainRecord<21> {
public:
    QF_RECORD_FIELDS(AlarmPTZAction, QF_ALARMPTZACTION_FIELDS)
};

#define QF_ALARMOVERLAYACTION_FIELDS(F) \
    F(int32_t, EventTypeId, 0)          \
    F(std::string, DeviceId, "")        \
    F(int32_t, ChannelId, 0)            \
    F(OSDInfo, OSDInfo, )

class AlarmOverlayAction : public DomainRecord<19> {
public:
    QF_RECORD_FIELDS(AlarmOverlayAction, QF_ALARMOVERLAYACTION_FIELDS)
};

// A reference to a numbered action: ActionType as in AlarmActionParam.
#define QF_ALARMLINKAGEPARAM_FIELDS(F) \
    F(int32_t, ActionType, 0)          \
    F(int32_t, ActionID, 0)

class AlarmLinkageParam : public DomainRecord<5064> {
public:
    QF_RECORD_FIELDS(AlarmLinkageParam, QF_ALARMLINKAGEPARAM_FIELDS)
};

#define QF_ALARMACTIONID_FIELDS(F) \
    F(int32_t, Id, 0)

class AlarmActionID : public DomainRecord<5070> {
public:
    QF_RECORD_FIELDS(AlarmActionID, QF_ALARMACTIONID_FIELDS)
};
