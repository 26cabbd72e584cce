#pragma once
// What a device is built of and what it can do: its hardware description, the working
// modes it offers, and its microcontrollers with the versions of their applications.

#include "Domain/DomainRecord.h"
#include "Domain/Records/DiskStorageRecords.h"
#include "Domain/Records/MediaAbilityRecords.h"
#include "Domain/Records/NetworkServiceRecords.h"
#include "Domain/Records/PtzSerialDeviceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The hardware tree: every member is a record of its own, held by value, so a copy is
// a deep copy of the whole tree. The channel, port and disk counts that configuration
// work loops over come from HardwareCapability, not from here.
#define QF_HARDWAREINFO_FIELDS(F)                                        \
    F(std::vector<GPIOSignalConfigItem>, GPIOAlarmInList, )              \
    F(std::vector<GPIOSignalConfigItem>, GPIOAlarmOutList, )             \
    F(std::vector<GPIOSignalConfigItem>, GPIOLEDList, )                  \
    F(std::vector<GPIOSignalConfigItem>, PIRAlarmList, )                 \
    F(std::vector<COMConfigItem>, RS232List, )                           \
    F(std::vector<COMConfigItem>, RS485List, )                           \
    F(InternalPTZParam, PTZParam, )                                      \
    F(std::vector<VirtualUARTItem>, VirtualUARTList, )                   \
    F(VirtualGPIOSignalItem, VirtualAlarmIn, )                           \
    F(VirtualGPIOSignalItem, VirtualAlarmOut, )                          \
    F(VirtualPTZParam, VirtualPTZ, )                                     \
    F(FisheyePTZParam, FisheyePTZ, )                                     \
    F(std::vector<GPIOSignalConfigItem>, GPIOHMotorOriginCheckList, )    \
    F(std::vector<GPIOSignalConfigItem>, GPIOVMotorOriginCheckList, )    \
    F(std::vector<PTZControlDeviceItem>, PTZControlDeviceList, )         \
    F(PTZControlDeviceParam, PTZControlDeviceParam, )                    \
    F(AudioInterphoneConfigure, AudioInterphoneConfigure, )              \
    F(AudioInTypeAbility, AudioInTypeAbility, )                          \
    F(AudioOutTypeAbility, AudioOutTypeAbility, )                        \
    F(DiskAbility, DiskAbility, )                                        \
    F(NetworkAbility, NetworkAbility, )

class HardwareInfo : public DomainRecord<1800> {
public:
    QF_RECORD_FIELDS(HardwareInfo, QF_HARDWAREINFO_FIELDS)
};

#define QF_WORKINGMODE_FIELDS(F) \
    F(int32_t, ModeID, 0)        \
    F(std::string, ModeName, "")

class WorkingMode : public DomainRecord<401> {
public:
    QF_RECORD_FIELDS(WorkingMode, QF_WORKINGMODE_FIELDS)
};

#define QF_WORKINGMODEABILITY_FIELDS(F) \
    F(std::vector<WorkingMode>, WorkingModeList, )

class WorkingModeAbility : public DomainRecord<402> {
public:
    QF_RECORD_FIELDS(WorkingModeAbility, QF_WORKINGMODEABILITY_FIELDS)
};

#define QF_MCUINFO_FIELDS(F)      \
    F(std::string, ArmName, "")   \
    F(std::string, ArmAppVer, "")

class McuInfo : public DomainRecord<179> {
public:
    QF_RECORD_FIELDS(McuInfo, QF_MCUINFO_FIELDS)
};

#define QF_DEVICEMCUINFO_FIELDS(F) \
    F(std::vector<McuInfo>, McuInfoList, )

class DeviceMcuInfo : public DomainRecord<107> {
public:
    QF_RECORD_FIELDS(DeviceMcuInfo, QF_DEVICEMCUINFO_FIELDS)
};
