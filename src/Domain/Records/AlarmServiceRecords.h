/*
 * Declares data records in pairs, a field macro and the class that passes it to QF_RECORD_FIELDS,
 * so a field is changed in the macro alone. The records hold values and have no logic of their own
 * here. Most stand alone; BlindAbility is the exception that lists another record of this header,
 * so BlindTypeAbility has to be declared before it.
 */
#pragma once
// The rest of the alarm family: the alarm centre a device reports to, a recorder's system
// alarms, a manual alarm, the recorder's device-detection service and its search, the
// motion detection limits, and the blind (privacy mask) areas with their limits.
// The alarm history query AlarmInfoExQueryParam lives in AlarmParams.h beside the command
// bodies that carry it.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AlarmParams.h"
#include "Domain/Records/DeviceIdentityRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "Domain/Records/RoiAreaColourRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The port is a uint16_t, which holds 0 to 65535. A wider number has to be checked before it is
// assigned, since 65536 would wrap to 0, the same value as an unset port.
#define QF_ALARMSERVICEPARAM_FIELDS(F)         \
    F(bool, AlarmCenterEnableFlag, false)      \
    F(std::string, AlarmCenterServerIP, "")    \
    F(uint16_t, AlarmCenterServerPort, 0)      \
    F(int32_t, IPProtoVer, 0)

class AlarmServiceParam : public DomainRecord<25> {
public:
    QF_RECORD_FIELDS(AlarmServiceParam, QF_ALARMSERVICEPARAM_FIELDS)
};

#define QF_SYSTEMALARMPARAM_FIELDS(F)          \
    F(bool, DiskFullAlarmEnableFlag, false)    \
    F(bool, DiskIOErrorAlarmEnableFlag, false) \
    F(bool, DiskLostAlarmEnableFlag, false)

class SystemAlarmParam : public DomainRecord<5019> {
public:
    QF_RECORD_FIELDS(SystemAlarmParam, QF_SYSTEMALARMPARAM_FIELDS)
};

#define QF_MANUALALARMPARAM_FIELDS(F) \
    F(int32_t, AlarmMajorType, 0)     \
    F(int32_t, AlarmMinorType, 0)     \
    F(int32_t, AlarmSourceId, 0)      \
    F(int32_t, AlarmSourceType, 0)    \
    F(int32_t, AlarmStatus, 0)

class ManualAlarmParam : public DomainRecord<419> {
public:
    QF_RECORD_FIELDS(ManualAlarmParam, QF_MANUALALARMPARAM_FIELDS)
};

#define QF_DETECTSERVICECTRLPARAM_FIELDS(F) \
    F(int32_t, DetectServiceMode, 0)        \
    F(int32_t, ActionType, 0)

class DetectServiceCtrlParam : public DomainRecord<5008> {
public:
    QF_RECORD_FIELDS(DetectServiceCtrlParam, QF_DETECTSERVICECTRLPARAM_FIELDS)
};

// The two mode flags are separate and both start false, so a new record selects neither mode, and
// both can be set at once. PeerscanParamList starts empty.
#define QF_DEVICEDETECTSEARCHPARAM_FIELDS(F)             \
    F(bool, UseBroadcastDetectMode, false)               \
    F(bool, UseIPRangesDetectMode, false)                \
    F(std::vector<PeerscanParam>, PeerscanParamList, )   \
    F(std::string, NetworkCardName, "")

class DeviceDetectSearchParam : public DomainRecord<5009> {
public:
    QF_RECORD_FIELDS(DeviceDetectSearchParam, QF_DEVICEDETECTSEARCHPARAM_FIELDS)
};

// Close to MotionDetectionAbilityConfigure but not interchangeable with it: the cell fields say
// High where that record says Height, and the minimum cell counts exist only here.
#define QF_MOTIONDETECTIONABILITY_FIELDS(F) \
    F(int32_t, MaxSensitivity, 0)           \
    F(int32_t, MinSensitivity, 0)           \
    F(int32_t, DefaultSensitivity, 0)       \
    F(int32_t, DefaultWidthCellNumber, 0)   \
    F(int32_t, DefaultHighCellNumber, 0)    \
    F(int32_t, MaxWidthCellNumber, 0)       \
    F(int32_t, MinWidthCellNumber, 0)       \
    F(int32_t, MaxHighCellNumber, 0)        \
    F(int32_t, MinHighCellNumber, 0)

class MotionDetectionAbility : public DomainRecord<188> {
public:
    QF_RECORD_FIELDS(MotionDetectionAbility, QF_MOTIONDETECTIONABILITY_FIELDS)
};

// AreaParam names both the type and the field, so inside the class the bare name means the field.
// ChannelId and AreaId start at 0, so an unfilled record looks like area 0 of channel 0.
#define QF_BLINDAREAPARAM_FIELDS(F) \
    F(int32_t, ChannelId, 0)        \
    F(int32_t, AreaId, 0)           \
    F(bool, EnableFlag, false)      \
    F(ColorParam, Color, )          \
    F(AreaParam, AreaParam, )       \
    F(std::string, AreaName, "")    \
    F(int32_t, MirrorValue, 0)      \
    F(int32_t, Type, 0)

class BlindAreaParam : public DomainRecord<53> {
public:
    QF_RECORD_FIELDS(BlindAreaParam, QF_BLINDAREAPARAM_FIELDS)
};

// BlindType is -1, not 0, until the device names a kind.
#define QF_BLINDTYPEABILITY_FIELDS(F) \
    F(int32_t, BlindType, -1)         \
    F(std::vector<RGBColor>, RGBColorList, )

// Code that looks for an unset kind has to test for -1, because 0 counts as a value here. The
// colours belong to this one kind, and an empty list is the default.
class BlindTypeAbility : public DomainRecord<1893> {
public:
    QF_RECORD_FIELDS(BlindTypeAbility, QF_BLINDTYPEABILITY_FIELDS)
};

// MaxBlindAreaNum and BlindAreaRate are given once for the whole record, while colours are given
// per entry of BlindTypeAbilityList.
#define QF_BLINDABILITY_FIELDS(F)    \
    F(int32_t, MaxBlindAreaNum, 0)   \
    F(int32_t, BlindAreaRate, 0)     \
    F(int32_t, BlindDeviceType, 0)   \
    F(std::vector<BlindTypeAbility>, BlindTypeAbilityList, )

class BlindAbility : public DomainRecord<49> {
public:
    QF_RECORD_FIELDS(BlindAbility, QF_BLINDABILITY_FIELDS)
};
