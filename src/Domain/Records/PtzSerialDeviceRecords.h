#pragma once
// PTZ mechanics and the serial and GPIO lines of a device: positions and operations,
// presets, scans, tours and tracks, speed, north, keeper, user-defined commands, zoom and
// angles, the PTZ abilities of a camera, the self-check of the pan-tilt microcontroller,
// the devices on serial ports, and the members of the hardware tree (GPIO lines, COM
// ports, virtual serial ports and alarm lines, built-in, virtual and fisheye PTZ and the
// PTZ control devices). Enumerated codes and units are the device's own; the records
// store any value.

#include "Domain/DomainRecord.h"
#include "Domain/Records/PtzAbilityRecords.h"
#include "Domain/Records/PtzRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// PTZ positions and operations.

// "Posion" is how the device spells it.
#define QF_PTZPOINTPARAM_FIELDS(F) \
    F(int32_t, PanPosion, 0)       \
    F(int32_t, TiltPosion, 0)      \
    F(int32_t, ZoomValue, 0)       \
    F(int32_t, DZoomValue, 0)      \
    F(int32_t, DayFocusValue, 0)   \
    F(int32_t, NightFocusValue, 0)

class PTZPointParam : public DomainRecord<247> {
public:
    QF_RECORD_FIELDS(PTZPointParam, QF_PTZPOINTPARAM_FIELDS)
};

// AlarmIOState (three alarm I/O line states, after PTZPointParamV2) is held apart from
// the table: it is set and read through a pointer and a count, as below.
#define QF_PTZOPERATIONINFO_FIELDS(F)      \
    F(int32_t, CommonID, 0)                \
    F(int32_t, PanSpeed, 0)                \
    F(int32_t, TiltSpeed, 0)               \
    F(int32_t, ZoomSpeedValue, 0)          \
    F(int32_t, FocusSpeedValue, 0)         \
    F(int32_t, DirectionValue, 0)          \
    F(int32_t, StopTime, 0)                \
    F(int32_t, Type, 0)                    \
    F(PTZPointParam, PTZPointParamV2, )    \
    F(std::string, PTZVersion, "")         \
    F(double, MCUTemperature, 0.0)         \
    F(int32_t, VerticalMaxPosition, 0)

class PTZOperationInfo : public DomainRecord<243> {
public:
    static constexpr int kAlarmIOStateCount = 3;

    QF_RECORD_FIELDS(PTZOperationInfo, QF_PTZOPERATIONINFO_FIELDS)

    // Copies the first `count` values into the first entries; false (nothing changed)
    // for a null pointer or a count above three. A count of 0 or less copies nothing.
    bool setAlarmIOState(const uint8_t* values, int count);
    // Copies all three entries; false (nothing written) for a null buffer or a
    // capacity below three.
    bool getAlarmIOState(uint8_t* buffer, int capacity) const;

protected:
    uint8_t m_AlarmIOState[kAlarmIOStateCount] = {0, 0, 0};
};

#define QF_PTZPRESET_FIELDS(F)         \
    F(int32_t, PresetId, 0)            \
    F(std::string, PresetName, "")     \
    F(int32_t, DNMode, 0)              \
    F(PTZOperationInfo, PTZOperationInfo, )

class PTZPreset : public DomainRecord<248> {
public:
    QF_RECORD_FIELDS(PTZPreset, QF_PTZPRESET_FIELDS)
};

#define QF_PTZSCAN_FIELDS(F)       \
    F(int32_t, ScanId, 0)          \
    F(std::string, ScanName, "")   \
    F(std::vector<PTZPreset>, PTZPresetV2List, )

class PTZScan : public DomainRecord<251> {
public:
    QF_RECORD_FIELDS(PTZScan, QF_PTZSCAN_FIELDS)
};

#define QF_PTZTOURPOINT_FIELDS(F) \
    F(int32_t, PresetId, 0)       \
    F(int32_t, SpeedValue, 0)     \
    F(int32_t, StopTime, 0)

class PTZTourPoint : public DomainRecord<263> {
public:
    QF_RECORD_FIELDS(PTZTourPoint, QF_PTZTOURPOINT_FIELDS)
};

#define QF_PTZTOUR_FIELDS(F)       \
    F(int32_t, TourId, 0)          \
    F(std::string, TourName, "")   \
    F(std::vector<PTZTourPoint>, PTZTourPointV2List, )

class PTZTour : public DomainRecord<258> {
public:
    QF_RECORD_FIELDS(PTZTour, QF_PTZTOUR_FIELDS)
};

#define QF_PTZTOURNODE_FIELDS(F) \
    F(int32_t, ChannelId, 0)     \
    F(int32_t, TourId, 0)        \
    F(int32_t, PresetId, 0)      \
    F(int32_t, WaitTime, 0)      \
    F(int32_t, Speed, 0)

class PTZTourNode : public DomainRecord<260> {
public:
    QF_RECORD_FIELDS(PTZTourNode, QF_PTZTOURNODE_FIELDS)
};

#define QF_PTZTRACECMDITEM_FIELDS(F) \
    F(int32_t, PTStatus, 0)          \
    F(int32_t, IntervalTime, 0)      \
    F(int32_t, CmdID, 0)             \
    F(int32_t, PanSpeed, 0)          \
    F(int32_t, TiltSpeed, 0)         \
    F(int32_t, ZoomSpeed, 0)         \
    F(int32_t, PanSteps, 0)          \
    F(int32_t, TiltSteps, 0)         \
    F(int32_t, ZoomPos, 0)

class PTZTraceCmdItem : public DomainRecord<265> {
public:
    QF_RECORD_FIELDS(PTZTraceCmdItem, QF_PTZTRACECMDITEM_FIELDS)
};

#define QF_PTZTRACK_FIELDS(F)        \
    F(int32_t, ID, 0)                \
    F(std::string, Name, "")         \
    F(int32_t, StartPanPos, 0)       \
    F(int32_t, StartTiltPos, 0)      \
    F(int32_t, StartZoomPos, 0)      \
    F(std::vector<PTZTraceCmdItem>, CmdItemList, )

class PTZTrack : public DomainRecord<267> {
public:
    QF_RECORD_FIELDS(PTZTrack, QF_PTZTRACK_FIELDS)
};

#define QF_PTZSPEED_FIELDS(F)   \
    F(int32_t, ChannelId, 0)    \
    F(int32_t, Speed, 32)

class PTZSpeed : public DomainRecord<253> {
public:
    QF_RECORD_FIELDS(PTZSpeed, QF_PTZSPEED_FIELDS)
};

#define QF_PTZNORTH_FIELDS(F) \
    F(int32_t, NorthPos, 0)

class PTZNorth : public DomainRecord<242> {
public:
    QF_RECORD_FIELDS(PTZNorth, QF_PTZNORTH_FIELDS)
};

#define QF_PTZKEEPER_FIELDS(F)       \
    F(int32_t, StatusId, 0)          \
    F(int32_t, KeeperType, 0)        \
    F(int32_t, KeeperIdFromType, 0)  \
    F(int32_t, WaitTime, 0)

class PTZKeeper : public DomainRecord<239> {
public:
    QF_RECORD_FIELDS(PTZKeeper, QF_PTZKEEPER_FIELDS)
};

#define QF_USERDEFINEDPTZ_FIELDS(F) \
    F(int32_t, OperateType, -1)     \
    F(int32_t, OperateCmdID, -1)

class UserDefinedPTZ : public DomainRecord<422> {
public:
    QF_RECORD_FIELDS(UserDefinedPTZ, QF_USERDEFINEDPTZ_FIELDS)
};

#define QF_ZMAPARAM_FIELDS(F) \
    F(int32_t, Zoom, 0)       \
    F(int32_t, Magnify, 0)    \
    F(int32_t, PanAngle, 0)   \
    F(int32_t, TiltAngle, 0)

class ZMAParam : public DomainRecord<404> {
public:
    QF_RECORD_FIELDS(ZMAParam, QF_ZMAPARAM_FIELDS)
};

#define QF_PTZABILITY_FIELDS(F)                          \
    F(bool, InternalPTZFlag, false)                      \
    F(bool, ThreeDimensionalPositioningFlag, false)      \
    F(std::vector<PTZProtocol>, PTZProtocolList, )       \
    F(int32_t, MaxPresetCount, 0)                        \
    F(int32_t, MaxScanCount, 0)                          \
    F(int32_t, MaxAutoStudyCount, 0)                     \
    F(int32_t, MaxTourCount, 0)                          \
    F(bool, BrushFlag, false)                            \
    F(bool, LightFlag, false)                            \
    F(bool, InfraredFlag, false)

class PTZAbility : public DomainRecord<237> {
public:
    QF_RECORD_FIELDS(PTZAbility, QF_PTZABILITY_FIELDS)
};

// Self-check of the pan-tilt microcontroller.

#define QF_PTCHECKPARAM_FIELDS(F) \
    F(int32_t, MaxRetryTimes, 0)

class PTCheckParam : public DomainRecord<236> {
public:
    QF_RECORD_FIELDS(PTCheckParam, QF_PTCHECKPARAM_FIELDS)
};

#define QF_TEMPERATURECHECKPARAM_FIELDS(F) \
    F(int32_t, LowestTemperature, 0)       \
    F(int32_t, PTMoveSpeedValue, 0)        \
    F(int32_t, PTMoveTime, 0)              \
    F(int32_t, PTMoveTryTimes, 0)

class TemperatureCheckParam : public DomainRecord<350> {
public:
    QF_RECORD_FIELDS(TemperatureCheckParam, QF_TEMPERATURECHECKPARAM_FIELDS)
};

#define QF_UARTPARAM_FIELDS(F)        \
    F(std::string, DeviceName, "")    \
    F(int32_t, BaudRate, 0)           \
    F(int32_t, DataBits, 0)           \
    F(int32_t, StopBits, 0)           \
    F(int32_t, Parity, 0)

class UARTParam : public DomainRecord<360> {
public:
    QF_RECORD_FIELDS(UARTParam, QF_UARTPARAM_FIELDS)
};

#define QF_MCUSELFCHECKPARAM_FIELDS(F)                 \
    F(PTCheckParam, PTCheckParam, )                    \
    F(TemperatureCheckParam, TemperatureCheckParam, )  \
    F(UARTParam, UARTParam, )

class MCUSelfCheckParam : public DomainRecord<180> {
public:
    QF_RECORD_FIELDS(MCUSelfCheckParam, QF_MCUSELFCHECKPARAM_FIELDS)
};

// Devices on serial ports.

// RS232DeviceInfo and RS485DeviceInfo: a device name and its port, under the same names.
#define QF_SERIALDEVICEINFO_FIELDS(F) \
    F(std::string, Name, "")          \
    F(int32_t, ComId, 0)

class RS232DeviceInfo : public DomainRecord<296> {
public:
    QF_RECORD_FIELDS(RS232DeviceInfo, QF_SERIALDEVICEINFO_FIELDS)
};

class RS485DeviceInfo : public DomainRecord<299> {
public:
    QF_RECORD_FIELDS(RS485DeviceInfo, QF_SERIALDEVICEINFO_FIELDS)
};

#define QF_RS485INFO_FIELDS(F) \
    F(int32_t, DataLen, 0)     \
    F(int32_t, Type, 0)

class RS485Info : public DomainRecord<300> {
public:
    QF_RECORD_FIELDS(RS485Info, QF_RS485INFO_FIELDS)
};

// Members of the hardware tree: they exist only inside the hardware description and
// inside one another; the factories do not make them and they have no list record.

#define QF_GPIOSIGNALCONFIGITEM_FIELDS(F) \
    F(int32_t, Id, 0)                     \
    F(int32_t, Group, 0)                  \
    F(int32_t, BitPosition, 0)            \
    F(int32_t, ValidLevel, 0)             \
    F(int32_t, AlarmLevel, 0)             \
    F(int32_t, CurrentLevel, 0)

class GPIOSignalConfigItem : public DomainRecord<1801> {
public:
    QF_RECORD_FIELDS(GPIOSignalConfigItem, QF_GPIOSIGNALCONFIGITEM_FIELDS)
};

#define QF_COMCONFIGITEM_FIELDS(F)   \
    F(int32_t, Id, 0)                \
    F(std::string, Path, "")         \
    F(bool, InternalFlag, false)     \
    F(bool, VirtualFlag, false)      \
    F(bool, HalfDuplexFlag, false)   \
    F(int32_t, Group, 0)             \
    F(int32_t, BitPosition, 0)       \
    F(int32_t, SendLevel, 0)

class COMConfigItem : public DomainRecord<1802> {
public:
    QF_RECORD_FIELDS(COMConfigItem, QF_COMCONFIGITEM_FIELDS)
};

#define QF_VIRTUALUARTITEM_FIELDS(F) \
    F(int32_t, ID, 0)                \
    F(int32_t, RS485Id, 0)           \
    F(int32_t, BaudRate, 0)          \
    F(int32_t, DataBits, 0)          \
    F(int32_t, StopBits, 0)          \
    F(int32_t, Parity, 0)            \
    F(int32_t, TimeOut, 0)

class VirtualUARTItem : public DomainRecord<1803> {
public:
    QF_RECORD_FIELDS(VirtualUARTItem, QF_VIRTUALUARTITEM_FIELDS)
};

// The three flags that the built-in, virtual, fisheye and control-device PTZ settings
// begin with, in this order.
#define QF_PTZKIND_FLAGS_(F)                         \
    F(bool, InternalFlag, false)                     \
    F(bool, ThreeDimensionalPositioningFlag, false)  \
    F(bool, OSDSupportFlag, false)

#define QF_INTERNALPTZPARAM_FIELDS(F) \
    QF_PTZKIND_FLAGS_(F)              \
    F(int32_t, CtrlType, 0)           \
    F(std::vector<PTZParam>, PTZParamList, )

class InternalPTZParam : public DomainRecord<1804> {
public:
    QF_RECORD_FIELDS(InternalPTZParam, QF_INTERNALPTZPARAM_FIELDS)
};

#define QF_VIRTUALPTZPARAM_FIELDS(F) \
    QF_PTZKIND_FLAGS_(F)             \
    F(int32_t, VirtualPTZType, 0)    \
    F(std::vector<VirtualPTZParamItem>, VirtualPTZParamList, )

class VirtualPTZParam : public DomainRecord<1805> {
public:
    QF_RECORD_FIELDS(VirtualPTZParam, QF_VIRTUALPTZPARAM_FIELDS)
};

#define QF_FISHEYEPTZPARAM_FIELDS(F) \
    QF_PTZKIND_FLAGS_(F)             \
    F(std::vector<FisheyePTZParamItem>, FisheyePTZParamList, )

class FisheyePTZParam : public DomainRecord<4512> {
public:
    QF_RECORD_FIELDS(FisheyePTZParam, QF_FISHEYEPTZPARAM_FIELDS)
};

#define QF_PTZCONTROLDEVICEPARAM_FIELDS(F) \
    QF_PTZKIND_FLAGS_(F)                   \
    F(std::vector<PTZControlDeviceParamItem>, PTZControlDeviceParamList, )

class PTZControlDeviceParam : public DomainRecord<1808> {
public:
    QF_RECORD_FIELDS(PTZControlDeviceParam, QF_PTZCONTROLDEVICEPARAM_FIELDS)
};

#define QF_PTZCONTROLDEVICEITEM_FIELDS(F) \
    F(int32_t, ID, 0)                     \
    F(std::string, DevicePath, "")        \
    F(int32_t, DeviceAddr, 0)             \
    F(int32_t, Speedkbps, 0)              \
    F(int32_t, MaxSpeed, 0)               \
    F(int32_t, HmotoRangeAngle, 0)        \
    F(int32_t, VmotoRangeAngle, 0)        \
    F(bool, InternalFlag, false)

class PTZControlDeviceItem : public DomainRecord<1807> {
public:
    QF_RECORD_FIELDS(PTZControlDeviceItem, QF_PTZCONTROLDEVICEITEM_FIELDS)
};

#define QF_VIRTUALGPIOSIGNALITEM_FIELDS(F) \
    F(int32_t, VirtualUARTId, 0)           \
    F(std::vector<GPIOSignalConfigItem>, GPIOSignalConfigItemList, )

class VirtualGPIOSignalItem : public DomainRecord<1810> {
public:
    QF_RECORD_FIELDS(VirtualGPIOSignalItem, QF_VIRTUALGPIOSIGNALITEM_FIELDS)
};
