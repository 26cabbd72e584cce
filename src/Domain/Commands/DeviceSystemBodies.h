#pragma once
// Device time, disk, module and device node bodies.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// The device time to set, as two 32-bit halves.
#define QF_ETCONFIGUREDEVICETIMEREQ_FIELDS(F) \
    F(int32_t, High32, 0)                     \
    F(int32_t, Low32, 0)

class EtConfigureDeviceTimeReq : public DomainRecord<1070> {
public:
    QF_RECORD_FIELDS(EtConfigureDeviceTimeReq, QF_ETCONFIGUREDEVICETIMEREQ_FIELDS)
};

// The setting types that a factory restore keeps. Its element name holds "List" but
// names a single record; its list body is "HoldTypeListList".
#define QF_ETHOLDTYPELIST_FIELDS(F)     \
    F(std::vector<int32_t>, TypeList, )

class EtHoldTypeList : public DomainRecord<1079> {
public:
    QF_RECORD_FIELDS(EtHoldTypeList, QF_ETHOLDTYPELIST_FIELDS)
};

#define QF_ETDISKFORMATEXREQ_FIELDS(F) \
    F(std::string, DiskName, "")       \
    F(int32_t, FileSystemType, 0)

class EtDiskFormatExReq : public DomainRecord<1080> {
public:
    QF_RECORD_FIELDS(EtDiskFormatExReq, QF_ETDISKFORMATEXREQ_FIELDS)
};

#define QF_ETDISKLOADREQ_FIELDS(F) \
    F(std::string, DiskName, "")   \
    F(int32_t, FileSystemType, 0)

class EtDiskLoadReq : public DomainRecord<1081> {
public:
    QF_RECORD_FIELDS(EtDiskLoadReq, QF_ETDISKLOADREQ_FIELDS)
};

// A 64-bit device time of which only the low 32 bits travel.
//   Time: travels as its low 32 bits, read back sign-extended
#define QF_ETLONGDEVICETIME_FIELDS(F) \
    F(int64_t, Time, 0)

class EtLongDeviceTime : public DomainRecord<1098> {
public:
    QF_RECORD_FIELDS(EtLongDeviceTime, QF_ETLONGDEVICETIME_FIELDS)
};

#define QF_ETTIMEZONE_FIELDS(F) \
    F(int32_t, TimeZone, 0)

class EtTimeZone : public DomainRecord<1109> {
public:
    QF_RECORD_FIELDS(EtTimeZone, QF_ETTIMEZONE_FIELDS)
};

#define QF_ETDEVICENODEINFO_FIELDS(F) \
    F(std::string, DomainName, "")    \
    F(std::string, DomainNode, "")    \
    F(int32_t, DomainVer, 0)

class EtDeviceNodeInfo : public DomainRecord<1122> {
public:
    QF_RECORD_FIELDS(EtDeviceNodeInfo, QF_ETDEVICENODEINFO_FIELDS)
};

#define QF_ETDEVICENODEFILE_FIELDS(F)                      \
    F(std::string, Path, "")                               \
    F(std::vector<EtDeviceNodeInfo>, DeviceNodeInfoList, )

class EtDeviceNodeFile : public DomainRecord<1121> {
public:
    QF_RECORD_FIELDS(EtDeviceNodeFile, QF_ETDEVICENODEFILE_FIELDS)
};

#define QF_ETMODULEINFO_FIELDS(F)  \
    F(std::string, ModuleName, "") \
    F(bool, Enable, false)         \
    F(int32_t, ModuleID, 0)        \
    F(int32_t, InitID, 0)

class EtModuleInfo : public DomainRecord<1124> {
public:
    QF_RECORD_FIELDS(EtModuleInfo, QF_ETMODULEINFO_FIELDS)
};
