/*
 * Declares data records from field-list macros, where an F entry gives a type, a name and a
 * starting value. NVRDeviceAbility is the largest tree: it holds monitor and file system abilities
 * in lists, and layout, decoding, network and web abilities by value, so a copy takes all of them
 * along. The remaining records are mostly flat numbers, flags and strings.
 */
#pragma once
// What a device is and what it can do: its address and login, its type, the abilities of
// its software, image sensor control, recorder side and web interface, the system
// services that run on it, and the address range and port of a device search.

#include "Domain/DomainRecord.h"
#include "Domain/InetAddr.h"
#include "Domain/Records/DiskStorageRecords.h"
#include "Domain/Records/LayoutMonitorRecords.h"
#include "Domain/Records/NetworkServiceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_DEVICEINFO_FIELDS(F)     \
    F(InetAddr, DeviceAddr, )       \
    F(std::string, UserID, "")      \
    F(std::string, Password, "")    \
    F(std::string, DeviceID, "")    \
    F(std::string, DeviceName, "")  \
    F(int32_t, DeviceType, 0)

// The DeviceType field is a plain number, not the DeviceType record declared below, so the type's
// name is not available from here.
class DeviceInfo : public DomainRecord<105> {
public:
    QF_RECORD_FIELDS(DeviceInfo, QF_DEVICEINFO_FIELDS)
};

#define QF_DEVICETYPE_FIELDS(F)      \
    F(int32_t, DeviceTypeId, 0)      \
    F(std::string, DeviceTypeName, "")

class DeviceType : public DomainRecord<120> {
public:
    QF_RECORD_FIELDS(DeviceType, QF_DEVICETYPE_FIELDS)
};

// SupportFunctionList holds plain numbers.
#define QF_SOFTWARECAPABILITY_FIELDS(F) \
    F(int32_t, LoginUserMaxNum, 0)      \
    F(int32_t, PreviewMaxNum, 0)        \
    F(int32_t, PlaybackMaxNum, 0)       \
    F(std::vector<int32_t>, SupportFunctionList, )

// The three limits start at 0, so a record that was never filled looks the same as one whose
// limits were reported as 0.
class SoftwareCapability : public DomainRecord<5053> {
public:
    QF_RECORD_FIELDS(SoftwareCapability, QF_SOFTWARECAPABILITY_FIELDS)
};

#define QF_SENSORABILITY_FIELDS(F) \
    F(int32_t, SensorControllerOpenType, 0)

class SensorAbility : public DomainRecord<313> {
public:
    QF_RECORD_FIELDS(SensorAbility, QF_SENSORABILITY_FIELDS)
};

// Exists only inside NVRDeviceAbility (no factory entry, no list record).
#define QF_WEBABILITY_FIELDS(F)          \
    F(LayoutAbility, LayoutAbility, )    \
    F(int32_t, MaxPlaybackChannelNum, 0) \
    F(int32_t, MaxLoginNum, 0)

// Must stay above NVRDeviceAbility, which holds one by value and needs the complete type. Its
// LayoutAbility and MaxPlaybackChannelNum are separate from the recorder's own LayoutAbility and
// MaxPlaybackChannelNumber; setting one does not change the other.
class WebAbility : public DomainRecord<5013> {
public:
    QF_RECORD_FIELDS(WebAbility, QF_WEBABILITY_FIELDS)
};

#define QF_NVRDEVICEABILITY_FIELDS(F)                         \
    F(int32_t, MaxChannelNumber, 0)                           \
    F(int32_t, DiskNumber, 0)                                 \
    F(int32_t, MaxDispatchNumber, 0)                          \
    F(int32_t, MaxDecodeAbility, 0)                           \
    F(int32_t, MaxBitRate, 0)                                 \
    F(int32_t, MaxPlaybackChannelNumber, 0)                   \
    F(int32_t, AlarmInDeviceNumber, 0)                        \
    F(int32_t, AlarmOutputDeviceNumber, 0)                    \
    F(bool, InterPhoneFlag, false)                            \
    F(std::vector<MonitorAbility>, MonitorAbilityList, )      \
    F(LayoutAbility, LayoutAbility, )                         \
    F(DecodingAbility, DecodingAbility, )                     \
    F(std::vector<FileSystemAbility>, FileSystemAbilityList, ) \
    F(NetworkAbility, NetworkAbility, )                       \
    F(WebAbility, WebAbility, )                               \
    F(std::string, PlaybackSpeed, "")                         \
    F(int32_t, RS232Number, 0)                                \
    F(int32_t, RS485Number, 0)

// The counts are stored numbers and are not derived from the lists: DiskNumber can be 2 while
// FileSystemAbilityList is empty. PlaybackSpeed is text, unlike the numeric limits around it.
class NVRDeviceAbility : public DomainRecord<208> {
public:
    QF_RECORD_FIELDS(NVRDeviceAbility, QF_NVRDEVICEABILITY_FIELDS)
};

#define QF_SYSTEMSERVICEINFO_FIELDS(F) \
    F(bool, FTPEnableFlag, false)      \
    F(bool, TelnetEnableFlag, false)   \
    F(int32_t, WebLanguageID, 0)

// A record built from scratch to change one flag carries false for the other flag and 0 for
// WebLanguageID.
class SystemServiceInfo : public DomainRecord<347> {
public:
    QF_RECORD_FIELDS(SystemServiceInfo, QF_SYSTEMSERVICEINFO_FIELDS)
};

// SearchDevicePort is a full 32-bit number.
#define QF_PEERSCANPARAM_FIELDS(F)    \
    F(std::string, DeviceIPBegin, "") \
    F(std::string, DeviceIPEnd, "")   \
    F(int32_t, SearchDevicePort, 0)

// The range ends are text. Compare them as numbers: as text, an address ending in .9 sorts after
// one ending in .10.
class PeerscanParam : public DomainRecord<116> {
public:
    QF_RECORD_FIELDS(PeerscanParam, QF_PEERSCANPARAM_FIELDS)
};
