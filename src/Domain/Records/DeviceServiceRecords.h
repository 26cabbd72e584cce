#pragma once
// A device's product identity, a pair of configuration command numbers, its service
// switches, the hold types of a reset, its update server, and camera groups with the
// cameras in them.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_DEVICEPRODUCTINFO_FIELDS(F) \
    F(std::string, DeviceIp, "")       \
    F(std::string, DeviceBarCode, "")

class DeviceProductInfo : public DomainRecord<112> {
public:
    QF_RECORD_FIELDS(DeviceProductInfo, QF_DEVICEPRODUCTINFO_FIELDS)
};

#define QF_DEVICECONFIGUREINFO_FIELDS(F) \
    F(int32_t, PrimaryCommandID, 0)      \
    F(int32_t, SubCommandID, 0)

class DeviceConfigureInfo : public DomainRecord<101> {
public:
    QF_RECORD_FIELDS(DeviceConfigureInfo, QF_DEVICECONFIGUREINFO_FIELDS)
};

#define QF_DEVICESERVICEPARAM_FIELDS(F) \
    F(bool, AlarmCenterStartFlag, false)

class DeviceServiceParam : public DomainRecord<118> {
public:
    QF_RECORD_FIELDS(DeviceServiceParam, QF_DEVICESERVICEPARAM_FIELDS)
};

// One code per kind of setting that the reset keeps, in order.
#define QF_DEVICERESETCOMMANDINFO_FIELDS(F) \
    F(std::vector<int32_t>, HoldTypeList, )

class DeviceResetCommandInfo : public DomainRecord<114> {
public:
    QF_RECORD_FIELDS(DeviceResetCommandInfo, QF_DEVICERESETCOMMANDINFO_FIELDS)
};

#define QF_UPDATEPARAM_FIELDS(F)         \
    F(bool, UpdateEnableFlag, false)     \
    F(std::string, UpdateServerIP, "")   \
    F(uint16_t, UpdateServerPort, 0)     \
    F(int32_t, UpdatePeriod, 0)          \
    F(int32_t, IPProtoVer, 0)

class UpdateParam : public DomainRecord<361> {
public:
    QF_RECORD_FIELDS(UpdateParam, QF_UPDATEPARAM_FIELDS)
};

#define QF_CAMERAGROUP_FIELDS(F)    \
    F(int32_t, GroupId, 0)          \
    F(std::string, GroupName, "")   \
    F(int32_t, SupGroupId, 0)       \
    F(int32_t, GroupLevel, 0)

class CameraGroup : public DomainRecord<61> {
public:
    QF_RECORD_FIELDS(CameraGroup, QF_CAMERAGROUP_FIELDS)
};

#define QF_CAMERAGROUPRELATION_FIELDS(F) \
    F(std::string, DeviceId, "")         \
    F(int32_t, CameraId, 0)              \
    F(int32_t, SupGroupId, 0)

class CameraGroupRelation : public DomainRecord<62> {
public:
    QF_RECORD_FIELDS(CameraGroupRelation, QF_CAMERAGROUPRELATION_FIELDS)
};
