#pragma once
// What raises an alarm on a device (an alarm input, motion, a disk or network fault, lost
// video, an analysis rule) on the common base AlarmSourceParam, and the alarm events that
// pair one source with the lists of actions linked to it.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AlarmActionRecords.h"
#include "Domain/Records/AnalysisGeometryRecords.h"
#include "Domain/Records/ScheduleRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// SourceType: 1 alarm input, 2 motion detection, 3 disk, 5 network, as the subclasses
// set it; the codes are the device's and pass through unchanged.
#define QF_ALARMSOURCEPARAM_FIELDS(F)        \
    F(int32_t, SourceType, 0)                \
    F(int32_t, SourceID, 0)                  \
    F(std::string, SourceName, "")           \
    F(bool, EnableFlag, false)               \
    F(ScheduleTimeParam, AlarmTime, )        \
    F(int32_t, AlarmInterval, 0)

class AlarmSourceParam : public DomainRecord<5054> {
public:
    QF_RECORD_FIELDS(AlarmSourceParam, QF_ALARMSOURCEPARAM_FIELDS)
};

#define QF_IOALARMINSOURCEPARAM_FIELDS(F) \
    F(int32_t, ValidLevel, 0)

class IOAlarmInSourceParam : public DomainRecord<5055, AlarmSourceParam> {
public:
    QF_RECORD_FIELDS(IOAlarmInSourceParam, QF_IOALARMINSOURCEPARAM_FIELDS)

    // A new alarm input is a source of kind 1; a copy keeps the kind of its source.
    IOAlarmInSourceParam() { setSourceType(1); }
};

// The grid of detection cells travels as the child "DetectionArea".
#define QF_MOTIONDETECTIONPARAMV2_FIELDS(F) \
    F(int32_t, CheckBlockNum, 0)            \
    F(int32_t, Sensitivity, 0)              \
    F(DetectionAreaV2, DetectionArea, )

class MotionDetectionParamV2 : public DomainRecord<194> {
public:
    QF_RECORD_FIELDS(MotionDetectionParamV2, QF_MOTIONDETECTIONPARAMV2_FIELDS)
};

#define QF_MOTIONDETECTSOURCEPARAM_FIELDS(F) \
    F(MotionDetectionParamV2, MotionDetectionParam, )

class MotionDetectSourceParam : public DomainRecord<5056, AlarmSourceParam> {
public:
    QF_RECORD_FIELDS(MotionDetectSourceParam, QF_MOTIONDETECTSOURCEPARAM_FIELDS)

    // A new motion source is of kind 2; a copy keeps the kind of its source.
    MotionDetectSourceParam() { setSourceType(2); }
};

// DiskErrorlAlarmEnableFlag is the device's own spelling.
#define QF_DISKALARMSOURCEPARAM_FIELDS(F)     \
    F(bool, DiskFullAlarmEnableFlag, false)   \
    F(int32_t, AlarmThreshold, 0)             \
    F(bool, DiskErrorlAlarmEnableFlag, false) \
    F(bool, NoDiskAlarmEnableFlag, false)

class DiskAlarmSourceParam : public DomainRecord<5057, AlarmSourceParam> {
public:
    QF_RECORD_FIELDS(DiskAlarmSourceParam, QF_DISKALARMSOURCEPARAM_FIELDS)

    // A new disk source is of kind 3; a copy keeps the kind of its source.
    DiskAlarmSourceParam() { setSourceType(3); }
};

class NetworkAlarmSourceParam : public DomainRecord<5094, AlarmSourceParam> {
public:
    // A new network source is of kind 5; a copy keeps the kind of its source.
    NetworkAlarmSourceParam() { setSourceType(5); }
};

// Lost video and the recorder's analysis alarms add nothing to the base, and their
// kind stays 0.
class VideoLostAlarmParam : public DomainRecord<5020, AlarmSourceParam> {};

class NVRIntelligenceAlarm : public DomainRecord<5014, AlarmSourceParam> {};

#define QF_ALARMSOURCEID_FIELDS(F) \
    F(int32_t, Id, 0)

class AlarmSourceID : public DomainRecord<5069> {
public:
    QF_RECORD_FIELDS(AlarmSourceID, QF_ALARMSOURCEID_FIELDS)
};

// The event records: one source and the actions linked to it. The lists and their order
// differ from event to event.
#define QF_IOALARMEVENT_FIELDS(F)                              \
    F(IOAlarmInSourceParam, IOAlarmInSourceParam, )            \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, ) \
    F(std::vector<PTZActionParam>, PTZActionParamList, )       \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )       \
    F(std::vector<RecordActionParam>, RecordActionParamList, )

class IOAlarmEvent : public DomainRecord<5067> {
public:
    QF_RECORD_FIELDS(IOAlarmEvent, QF_IOALARMEVENT_FIELDS)
};

#define QF_MOTIONDETECTEVENT_FIELDS(F)                         \
    F(MotionDetectSourceParam, MotionDetectSourceParam, )      \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, ) \
    F(std::vector<PTZActionParam>, PTZActionParamList, )       \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )       \
    F(std::vector<RecordActionParam>, RecordActionParamList, )

class MotionDetectEvent : public DomainRecord<5066> {
public:
    QF_RECORD_FIELDS(MotionDetectEvent, QF_MOTIONDETECTEVENT_FIELDS)
};

// The alarm outputs come before the PTZ actions here, and there is no recording.
#define QF_DISKALARMEVENT_FIELDS(F)                            \
    F(DiskAlarmSourceParam, DiskAlarmSourceParam, )            \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, ) \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )       \
    F(std::vector<PTZActionParam>, PTZActionParamList, )

class DiskAlarmEvent : public DomainRecord<5065> {
public:
    QF_RECORD_FIELDS(DiskAlarmEvent, QF_DISKALARMEVENT_FIELDS)
};

#define QF_NETWORKALARMEVENT_FIELDS(F)                         \
    F(NetworkAlarmSourceParam, NetworkAlarmSourceParam, )      \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, ) \
    F(std::vector<PTZActionParam>, PTZActionParamList, )

class NetworkAlarmEvent : public DomainRecord<5068> {
public:
    QF_RECORD_FIELDS(NetworkAlarmEvent, QF_NETWORKALARMEVENT_FIELDS)
};

#define QF_VIDEOLOSTALARMEVENT_FIELDS(F)                        \
    F(VideoLostAlarmParam, VideoLostAlarmParam, )               \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, )  \
    F(std::vector<PTZActionParam>, PTZActionParamList, )        \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )        \
    F(std::vector<RecordActionParam>, RecordActionParamList, )  \
    F(std::vector<SMTPActionParam>, SMTPActionParamList, )

class VideoLostAlarmEvent : public DomainRecord<5097> {
public:
    QF_RECORD_FIELDS(VideoLostAlarmEvent, QF_VIDEOLOSTALARMEVENT_FIELDS)
};

#define QF_NVRINTELLIGENCEALARMEVENT_FIELDS(F)                  \
    F(NVRIntelligenceAlarm, NVRIntelligenceAlarm, )             \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, )  \
    F(std::vector<PTZActionParam>, PTZActionParamList, )        \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )        \
    F(std::vector<RecordActionParam>, RecordActionParamList, )  \
    F(std::vector<SMTPActionParam>, SMTPActionParamList, )

class NVRIntelligenceAlarmEvent : public DomainRecord<5098> {
public:
    QF_RECORD_FIELDS(NVRIntelligenceAlarmEvent, QF_NVRINTELLIGENCEALARMEVENT_FIELDS)
};

// A camera's passive infrared sensor, with its own schedule and the device-addressed
// actions.
#define QF_PIRALARMEVENT_FIELDS(F)                                 \
    F(int32_t, EventId, 0)                                         \
    F(int32_t, PolicyId, 0)                                        \
    F(std::string, DeviceId, "")                                   \
    F(int32_t, CameraId, 0)                                        \
    F(bool, PIRAlarmEnableFlag, false)                             \
    F(int32_t, AlarmInterval, 0)                                   \
    F(ScheduleTimeParam, ScheduleTimeParam, )                      \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )           \
    F(std::vector<AlarmRecordAction>, AlarmRecordActionList, )     \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList, )           \
    F(std::vector<AlarmOverlayAction>, AlarmOverlayActionList, )

class PIRAlarmEvent : public DomainRecord<221> {
public:
    QF_RECORD_FIELDS(PIRAlarmEvent, QF_PIRALARMEVENT_FIELDS)
};
