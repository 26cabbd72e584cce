/*
 * Describes hardware as flat records that refer to each other by number instead of by pointer, so
 * removing a port does not clear the numbers that name it. The four PTZ records share one pattern:
 * three flags, then a list of heads. The list items come from PtzRecords.h, which is why that
 * header is included. GPIOSignalConfigItem stands before VirtualGPIOSignalItem, which holds a list
 * of them.
 */
#pragma once
// PTZ and serial device records: the members of a device's hardware description, its
// GPIO lines, serial and virtual serial ports, virtual alarm lines, the built-in,
// virtual and fisheye PTZ, and the PTZ control devices. They stand in neither factory
// (no factory entry, no list record): they exist only inside the hardware description
// and inside one another.

#include "Domain/DomainRecord.h"
#include "Domain/Records/PtzRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// Group and BitPosition belong together: bit 3 of group 1 and bit 3 of group 2 are different
// lines. Both start at 0, which may also be a real position, so a new record does not show that it
// is unset.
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

// Group, BitPosition and SendLevel: the GPIO line set while the port sends.
#define QF_COMCONFIGITEM_FIELDS(F)   \
    F(int32_t, Id, 0)                \
    F(std::string, Path, "")         \
    F(bool, InternalFlag, false)     \
    F(bool, VirtualFlag, false)      \
    F(bool, HalfDuplexFlag, false)   \
    F(int32_t, Group, 0)             \
    F(int32_t, BitPosition, 0)       \
    F(int32_t, SendLevel, 0)

// With Group 1, BitPosition 4 and SendLevel 1, bit 4 of group 1 is at level 1 while the port
// sends. SendLevel 0 is a level too and does not mean that there is no such line.
class COMConfigItem : public DomainRecord<1802> {
public:
    QF_RECORD_FIELDS(COMConfigItem, QF_COMCONFIGITEM_FIELDS)
};

// ID is the number of the virtual port itself, RS485Id that of another port. A port with ID 5 and
// RS485Id 2 is meant by VirtualUARTId 5, not 2. Both are int32_t, so the compiler does not notice
// a mix-up.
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

// The heads are PTZParam records, which carry ChannelId and their own line settings. The items of
// the other three PTZ records carry CameraId instead, so code for one list does not fit the
// others.
#define QF_INTERNALPTZPARAM_FIELDS(F)                \
    F(bool, InternalFlag, false)                     \
    F(bool, ThreeDimensionalPositioningFlag, false)  \
    F(bool, OSDSupportFlag, false)                   \
    F(int32_t, CtrlType, 0)                          \
    F(std::vector<PTZParam>, PTZParamList, )

class InternalPTZParam : public DomainRecord<1804> {
public:
    QF_RECORD_FIELDS(InternalPTZParam, QF_INTERNALPTZPARAM_FIELDS)
};

// The items have no baud rate or parity. They carry a VirtualUARTId, and the line settings are in
// VirtualUARTItem.
#define QF_VIRTUALPTZPARAM_FIELDS(F)                 \
    F(bool, InternalFlag, false)                     \
    F(bool, ThreeDimensionalPositioningFlag, false)  \
    F(bool, OSDSupportFlag, false)                   \
    F(int32_t, VirtualPTZType, 0)                    \
    F(std::vector<VirtualPTZParamItem>, VirtualPTZParamList, )

class VirtualPTZParam : public DomainRecord<1805> {
public:
    QF_RECORD_FIELDS(VirtualPTZParam, QF_VIRTUALPTZPARAM_FIELDS)
};

// Has no field for a kind of PTZ, unlike the two records above, and its items name neither a
// protocol nor a port.
#define QF_FISHEYEPTZPARAM_FIELDS(F)                 \
    F(bool, InternalFlag, false)                     \
    F(bool, ThreeDimensionalPositioningFlag, false)  \
    F(bool, OSDSupportFlag, false)                   \
    F(std::vector<FisheyePTZParamItem>, FisheyePTZParamList, )

class FisheyePTZParam : public DomainRecord<4512> {
public:
    QF_RECORD_FIELDS(FisheyePTZParam, QF_FISHEYEPTZPARAM_FIELDS)
};

// Each item carries a PTZControlId beside its CameraId; path, address and speeds are kept apart
// from it in PTZControlDeviceItem.
#define QF_PTZCONTROLDEVICEPARAM_FIELDS(F)           \
    F(bool, InternalFlag, false)                     \
    F(bool, ThreeDimensionalPositioningFlag, false)  \
    F(bool, OSDSupportFlag, false)                   \
    F(std::vector<PTZControlDeviceParamItem>, PTZControlDeviceParamList, )

class PTZControlDeviceParam : public DomainRecord<1808> {
public:
    QF_RECORD_FIELDS(PTZControlDeviceParam, QF_PTZCONTROLDEVICEPARAM_FIELDS)
};

// Speedkbps: line speed in kbit/s.
#define QF_PTZCONTROLDEVICEITEM_FIELDS(F) \
    F(int32_t, ID, 0)                     \
    F(std::string, DevicePath, "")        \
    F(int32_t, DeviceAddr, 0)             \
    F(int32_t, Speedkbps, 0)              \
    F(int32_t, MaxSpeed, 0)               \
    F(int32_t, HmotoRangeAngle, 0)        \
    F(int32_t, VmotoRangeAngle, 0)        \
    F(bool, InternalFlag, false)

// A Speedkbps of 250 means 250,000 bit/s, so the value cannot be copied to or from a BaudRate
// field without converting it.
class PTZControlDeviceItem : public DomainRecord<1807> {
public:
    QF_RECORD_FIELDS(PTZControlDeviceItem, QF_PTZCONTROLDEVICEITEM_FIELDS)
};

// Alarm lines reached through a virtual serial port.
#define QF_VIRTUALGPIOSIGNALITEM_FIELDS(F) \
    F(int32_t, VirtualUARTId, 0)           \
    F(std::vector<GPIOSignalConfigItem>, GPIOSignalConfigItemList, )

// The port number is stored once for the whole list. An item taken out of the list no longer tells
// which port it belongs to, so keep VirtualUARTId with it.
class VirtualGPIOSignalItem : public DomainRecord<1810> {
public:
    QF_RECORD_FIELDS(VirtualGPIOSignalItem, QF_VIRTUALGPIOSIGNALITEM_FIELDS)
};
