/*
 * Declares plain data records, each as a pair: a field macro lists the members as F(type, name,
 * default), and the class below it hands that list to QF_RECORD_FIELDS. The list is therefore the
 * place to add, drop or retype a field. Each class derives from DomainRecord with a number of its
 * own, and no two here share one. Small records come first because later ones hold them:
 * DetectionArea goes into the motion and occlusion settings, and those go into their events. The
 * schedule and the linked actions come from the included headers.
 */
#pragma once
// The device protocol's alarm detection vocabulary: the detection events of a camera
// (alarm input, motion, occlusion, video loss, camera mask) with their linked actions,
// the detection settings and rectangles, the disk and network alarms, the alarm inputs
// and outputs of a device, and the alarm kinds and reports. The live statistics of the
// inputs and outputs (AlarmInStatistic, AlarmOutStatistic) live in DeviceWorkState.h
// beside the work state that lists them.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AlarmActionRecords.h"
#include "Domain/Records/AlarmSourceEventRecords.h"
#include "Domain/Records/ScheduleRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// One detection rectangle; High is its height.
#define QF_DETECTIONAREA_FIELDS(F) \
    F(int32_t, TopX, 0)            \
    F(int32_t, TopY, 0)            \
    F(int32_t, Width, 0)           \
    F(int32_t, High, 0)

// All four fields start at 0, so a new area has its corner at 0, 0 and no extent. In a list such
// an area is still an entry; only an empty list means that there are no areas.
class DetectionArea : public DomainRecord<95> {
public:
    QF_RECORD_FIELDS(DetectionArea, QF_DETECTIONAREA_FIELDS)
};

// The empty third argument of DetectionAreaList leaves the vector to its own default, which is
// empty. Numbers and flags have no such default of their own, so theirs is written out. The comma
// before the closing bracket has to stay, because F is given three arguments throughout.
#define QF_MOTIONDETECTIONPARAM_FIELDS(F)                  \
    F(bool, ToUpCheckFlag, false)                          \
    F(bool, ToDownCheckFlag, false)                        \
    F(bool, ToLeftCheckFlag, false)                        \
    F(bool, ToRightCheckFlag, false)                       \
    F(bool, AreaMaskFlag, false)                           \
    F(int32_t, CheckBlockNum, 0)                           \
    F(int32_t, Sensitivity, 0)                             \
    F(int32_t, ImageFormatId, 0)                           \
    F(int32_t, FrameInterval, 0)                           \
    F(std::vector<DetectionArea>, DetectionAreaList, )

// MotionDetectionEvent has a field of this type, so this class must be complete before that one is
// declared. The areas are held by value in the vector, so copying the settings copies every area
// too.
class MotionDetectionParam : public DomainRecord<193> {
public:
    QF_RECORD_FIELDS(MotionDetectionParam, QF_MOTIONDETECTIONPARAM_FIELDS)
};

// Shares the names Sensitivity and DetectionAreaList with the motion settings but is a separate
// type without the direction flags. Values common to both have to be carried over field by field.
#define QF_OCCLUSIONDETECTIONPARAM_FIELDS(F) \
    F(int32_t, Sensitivity, 0)               \
    F(std::vector<DetectionArea>, DetectionAreaList, )

class OcclusionDetectionParam : public DomainRecord<210> {
public:
    QF_RECORD_FIELDS(OcclusionDetectionParam, QF_OCCLUSIONDETECTIONPARAM_FIELDS)
};

// AlarmInId is a plain int32_t here, although a class of that name is declared further down.
// ScheduleTimeParam is both a type and a field name, so inside the class the bare name means the
// field once it is declared.
#define QF_ALARMIOEVENT_FIELDS(F)                                  \
    F(int32_t, EventId, 0)                                         \
    F(int32_t, PolicyId, 0)                                        \
    F(int32_t, AlarmInId, 0)                                       \
    F(bool, AlarmIOEnableFlag, false)                              \
    F(std::string, DeviceId, "")                                   \
    F(ScheduleTimeParam, ScheduleTimeParam, )                      \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )           \
    F(std::vector<AlarmRecordAction>, AlarmRecordActionList, )     \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList, )           \
    F(std::vector<AlarmOverlayAction>, AlarmOverlayActionList, )

class AlarmIOEvent : public DomainRecord<12> {
public:
    QF_RECORD_FIELDS(AlarmIOEvent, QF_ALARMIOEVENT_FIELDS)
};

// The four action lists are independent, and any of them may be empty; an enabled event with four
// empty lists carries no linked action. The enable flag starts false, so a new record is disabled
// until someone sets it.
#define QF_MOTIONDETECTIONEVENT_FIELDS(F)                          \
    F(int32_t, EventId, 0)                                         \
    F(int32_t, PolicyId, 0)                                        \
    F(std::string, DeviceId, "")                                   \
    F(int32_t, CameraId, 0)                                        \
    F(bool, MotionDetectionEnableFlag, false)                      \
    F(MotionDetectionParam, MotionDetectionParam, )                \
    F(ScheduleTimeParam, ScheduleTimeParam, )                      \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )           \
    F(std::vector<AlarmRecordAction>, AlarmRecordActionList, )     \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList, )           \
    F(std::vector<AlarmOverlayAction>, AlarmOverlayActionList, )

class MotionDetectionEvent : public DomainRecord<190> {
public:
    QF_RECORD_FIELDS(MotionDetectionEvent, QF_MOTIONDETECTIONEVENT_FIELDS)
};

// As MotionDetectionEvent, with the cell grid form of the settings under the same name.
#define QF_MOTIONDETECTIONEVENTV2_FIELDS(F)                        \
    F(int32_t, EventId, 0)                                         \
    F(int32_t, PolicyId, 0)                                        \
    F(std::string, DeviceId, "")                                   \
    F(int32_t, CameraId, 0)                                        \
    F(bool, MotionDetectionEnableFlag, false)                      \
    F(MotionDetectionParamV2, MotionDetectionParam, )              \
    F(ScheduleTimeParam, ScheduleTimeParam, )                      \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )           \
    F(std::vector<AlarmRecordAction>, AlarmRecordActionList, )     \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList, )           \
    F(std::vector<AlarmOverlayAction>, AlarmOverlayActionList, )

// Only the type of MotionDetectionParam differs from the list of MotionDetectionEvent. The two
// lists are written out separately, so a field added to one does not appear in the other. Neither
// class derives from the other, and code that handles both must expect a different settings type
// behind the same field name.
class MotionDetectionEventV2 : public DomainRecord<191> {
public:
    QF_RECORD_FIELDS(MotionDetectionEventV2, QF_MOTIONDETECTIONEVENTV2_FIELDS)
};

// Unlike the motion events, this one has no EventId, no PolicyId and no record or overlay lists,
// so code shared with them cannot rely on those fields. DeviceId and CameraId are what tie it to a
// camera.
#define QF_OCCLUSIONDETECTIONEVENT_FIELDS(F)                 \
    F(std::string, DeviceId, "")                             \
    F(int32_t, CameraId, 0)                                  \
    F(bool, OcclusionDetectionEnableFlag, false)             \
    F(OcclusionDetectionParam, OcclusionDetectionParam, )    \
    F(ScheduleTimeParam, ScheduleTimeParam, )                \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )     \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList, )

class OcclusionDetectionEvent : public DomainRecord<209> {
public:
    QF_RECORD_FIELDS(OcclusionDetectionEvent, QF_OCCLUSIONDETECTIONEVENT_FIELDS)
};

// There is no settings record and no schedule here, so nothing in the record limits when the
// detection applies. The two action lists have the same names and types as those of
// OcclusionDetectionEvent.
#define QF_VIDEOLOSEDETECTIONEVENT_FIELDS(F)             \
    F(std::string, DeviceId, "")                         \
    F(int32_t, CameraId, 0)                              \
    F(bool, VideoLoseDetectionEnableFlag, false)         \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, ) \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList, )

class VideoLoseDetectionEvent : public DomainRecord<379> {
public:
    QF_RECORD_FIELDS(VideoLoseDetectionEvent, QF_VIDEOLOSEDETECTIONEVENT_FIELDS)
};

// Its action lists are named after the action record, without "List".
#define QF_CAMERAMASKEVENT_FIELDS(F)                           \
    F(int32_t, DetectType, 0)                                  \
    F(int32_t, EventId, 0)                                     \
    F(int32_t, PolicyId, 0)                                    \
    F(std::string, DeviceId, "")                               \
    F(int32_t, CameraId, 0)                                    \
    F(std::vector<AlarmOutAction>, AlarmOutAction, )           \
    F(std::vector<AlarmRecordAction>, AlarmRecordAction, )     \
    F(std::vector<AlarmPTZAction>, AlarmPTZAction, )           \
    F(std::vector<AlarmOverlayAction>, AlarmOverlayAction, )

// Each list has the same name as its element type, so inside this class the bare name means the
// list. Code that copies actions from a motion event has to map the names, for example
// AlarmOutActionList to AlarmOutAction. There is also no enable flag and no schedule to copy.
class CameraMaskEvent : public DomainRecord<64> {
public:
    QF_RECORD_FIELDS(CameraMaskEvent, QF_CAMERAMASKEVENT_FIELDS)
};

// The zeros are placeholders, not a usable range: in a new record MinSensitivity and
// MaxSensitivity are both 0, so clamping a sensitivity of 50 to them would give 0. Fill the record
// before using it as a limit. The cell counts have a maximum and a default but no minimum.
#define QF_MOTIONDETECTIONABILITYCONFIGURE_FIELDS(F) \
    F(int32_t, MinSensitivity, 0)                    \
    F(int32_t, MaxSensitivity, 0)                    \
    F(int32_t, MaxWidthCellNumber, 0)                \
    F(int32_t, MaxHeightCellNumber, 0)               \
    F(int32_t, DefaultSensitivity, 0)                \
    F(int32_t, DefaultWidthCellNumber, 0)            \
    F(int32_t, DefaultHeightCellNumber, 0)

class MotionDetectionAbilityConfigure : public DomainRecord<189> {
public:
    QF_RECORD_FIELDS(MotionDetectionAbilityConfigure, QF_MOTIONDETECTIONABILITYCONFIGURE_FIELDS)
};

// A plain bool cannot tell "not supported" from "never filled in"; both read as false.
#define QF_PIRALARMABILITY_FIELDS(F) \
    F(bool, PIRAlarmSupportFlag, false)

class PIRAlarmAbility : public DomainRecord<220> {
public:
    QF_RECORD_FIELDS(PIRAlarmAbility, QF_PIRALARMABILITY_FIELDS)
};

// The two check flags are separate, so either can be on while the other is off. The percentages
// are stored as given, and keeping the minimum at or below the maximum is up to whoever fills the
// record.
#define QF_DISKALARMPARAM_FIELDS(F)          \
    F(bool, DiskFullAlarmCheckFlag, false)   \
    F(int32_t, MaxDiskPercent, 0)            \
    F(int32_t, MinDiskPercent, 0)            \
    F(bool, DiskErrorAlarmCheckFlag, false)

class DiskAlarmParam : public DomainRecord<123> {
public:
    QF_RECORD_FIELDS(DiskAlarmParam, QF_DISKALARMPARAM_FIELDS)
};

// Despite the suffix this shares no field name with DiskAlarmParam, so neither can be read in
// place of the other. It carries its own linked actions, which the first form does not have.
#define QF_DISKALARMPARAMV2_FIELDS(F)                    \
    F(int32_t, Interval, 0)                              \
    F(int32_t, AlarmThreshold, 0)                        \
    F(bool, AlarmEnableFlag, false)                      \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, ) \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList, )

class DiskAlarmParamV2 : public DomainRecord<124> {
public:
    QF_RECORD_FIELDS(DiskAlarmParamV2, QF_DISKALARMPARAMV2_FIELDS)
};

// Interval stands beside the list, not in its entries, so there is one value for the whole record
// however many events are listed.
#define QF_NETWORKALARMPARAM_FIELDS(F) \
    F(int32_t, Interval, 0)            \
    F(std::vector<NetworkAlarmEvent>, NetworkAlarmEventList, )

class NetworkAlarmParam : public DomainRecord<201> {
public:
    QF_RECORD_FIELDS(NetworkAlarmParam, QF_NETWORKALARMPARAM_FIELDS)
};

// The first two fields are repeated in AlarmInDeviceInfo. Reducing this record to that form drops
// AlarmInValidLevel, which cannot be recovered from it.
#define QF_ALARMINDEVICE_FIELDS(F)    \
    F(int32_t, AlarmInId, 0)          \
    F(std::string, AlarmInName, "")   \
    F(int32_t, AlarmInValidLevel, 0)

class AlarmInDevice : public DomainRecord<5> {
public:
    QF_RECORD_FIELDS(AlarmInDevice, QF_ALARMINDEVICE_FIELDS)
};

#define QF_ALARMINDEVICEINFO_FIELDS(F) \
    F(int32_t, AlarmInId, 0)           \
    F(std::string, AlarmInName, "")

class AlarmInDeviceInfo : public DomainRecord<6> {
public:
    QF_RECORD_FIELDS(AlarmInDeviceInfo, QF_ALARMINDEVICEINFO_FIELDS)
};

// AlarmOutFrequency is the one floating point field in this header, so compare it with a tolerance
// and not with ==. ActivatedStartTime and ActivatedEndTime are both 0 in a new record, which makes
// 0 to 0 the unfilled state as well as a possible value.
#define QF_ALARMOUTDEVICE_FIELDS(F)       \
    F(int32_t, AlarmOutId, 0)             \
    F(std::string, AlarmOutName, "")      \
    F(int32_t, AlarmValidSignal, 0)       \
    F(int32_t, AlarmMode, 0)              \
    F(float, AlarmOutFrequency, 0.0f)     \
    F(int32_t, AlarmTime, 0)              \
    F(int32_t, ActivatedStartTime, 0)     \
    F(int32_t, ActivatedEndTime, 0)

class AlarmOutDevice : public DomainRecord<16> {
public:
    QF_RECORD_FIELDS(AlarmOutDevice, QF_ALARMOUTDEVICE_FIELDS)
};

#define QF_ALARMOUTDEVICEINFO_FIELDS(F) \
    F(int32_t, AlarmOutId, 0)           \
    F(std::string, AlarmOutName, "")

class AlarmOutDeviceInfo : public DomainRecord<17> {
public:
    QF_RECORD_FIELDS(AlarmOutDeviceInfo, QF_ALARMOUTDEVICEINFO_FIELDS)
};

// The number of one alarm input, carried under "Id".
#define QF_ALARMINID_FIELDS(F) \
    F(int32_t, Id, 0)

// AlarmIOEvent, AlarmInDevice and AlarmInDeviceInfo have an int32_t field of this name. There the
// field is the number itself; in this record the number is one level down, in Id.
class AlarmInId : public DomainRecord<1105> {
public:
    QF_RECORD_FIELDS(AlarmInId, QF_ALARMINID_FIELDS)
};

#define QF_ALARMPARAM_FIELDS(F) \
    F(int32_t, AlarmInterval, 0)

class AlarmParam : public DomainRecord<20> {
public:
    QF_RECORD_FIELDS(AlarmParam, QF_ALARMPARAM_FIELDS)
};

#define QF_ALARMTYPE_FIELDS(F)   \
    F(int32_t, AlarmTypeId, 0)   \
    F(std::string, AlarmTypeName, "")

class AlarmType : public DomainRecord<27> {
public:
    QF_RECORD_FIELDS(AlarmType, QF_ALARMTYPE_FIELDS)
};

// A kind is given by two numbers here, unlike the single AlarmTypeId of AlarmType. Both have to be
// compared: 1, 2 and 1, 3 agree in MajorType but are different pairs.
#define QF_ALARMEXTYPE_FIELDS(F) \
    F(int32_t, MajorType, 0)     \
    F(int32_t, MinorType, 0)     \
    F(std::string, AlarmExTypeName, "")

class AlarmExType : public DomainRecord<4> {
public:
    QF_RECORD_FIELDS(AlarmExType, QF_ALARMEXTYPE_FIELDS)
};

// AlarmType is a number here and not the record of that name declared above. AlarmRecordPolicy
// keeps a list of these events, so a field added here also becomes part of that policy.
#define QF_ALARMEVENT_FIELDS(F) \
    F(int32_t, AlarmType, 0)    \
    F(int32_t, AlarmId, 0)

class AlarmEvent : public DomainRecord<3> {
public:
    QF_RECORD_FIELDS(AlarmEvent, QF_ALARMEVENT_FIELDS)
};

// AlarmFlag is a number, not a flag.
#define QF_ALARMDATA_FIELDS(F)            \
    F(int32_t, AlarmSourceId, 0)          \
    F(std::string, AlarmSourceName, "")   \
    F(int32_t, AlarmTime, 0)              \
    F(int32_t, AlarmType, 0)              \
    F(int32_t, EventType, 0)              \
    F(int32_t, AlarmCode, 0)              \
    F(int32_t, AlarmFlag, 0)

// AlarmSourceName is stored beside AlarmSourceId, so renaming the source later does not change a
// record already filled. AlarmType, EventType and AlarmCode are separate numbers, and none is
// computed from another.
class AlarmData : public DomainRecord<2> {
public:
    QF_RECORD_FIELDS(AlarmData, QF_ALARMDATA_FIELDS)
};
