/*
 * Declares plain data records, each built from a field-list macro whose F entries give a type, a
 * name and a starting value. CMSRegisterInfoParam is the root: it keeps server, device, camera and
 * extern-config records in vectors, so copying it copies the whole tree. The item classes stand
 * above it because it holds them by value. CMSProtocolParam is separate; no record here contains
 * it.
 */
#pragma once
// How a device registers with central management servers: the access protocol, the
// servers, the identifiers of the device and of each camera, and free protocol settings.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_CMSREGISTERSERVERPARAMV2_FIELDS(F) \
    F(std::string, RegisterSrvName, "")       \
    F(std::string, RegisterSrvIP, "")         \
    F(uint16_t, RegisterSrvPort, 0)

// The port has 16 bits: check a wider number before storing it, since 65536 would become 0.
class CMSRegisterServerParamV2 : public DomainRecord<77> {
public:
    QF_RECORD_FIELDS(CMSRegisterServerParamV2, QF_CMSREGISTERSERVERPARAMV2_FIELDS)
};

#define QF_CMSDEVICEREGISTERINFOPARAM_FIELDS(F) \
    F(std::string, DeviceRegisterID, "")

class CMSDeviceRegisterInfoParam : public DomainRecord<70> {
public:
    QF_RECORD_FIELDS(CMSDeviceRegisterInfoParam, QF_CMSDEVICEREGISTERINFOPARAM_FIELDS)
};

#define QF_CMSCAMERAREGISTERINFOPARAM_FIELDS(F) \
    F(int32_t, ChannelId, 0)                    \
    F(std::string, CameraRegisterID, "")

class CMSCameraRegisterInfoParam : public DomainRecord<69> {
public:
    QF_RECORD_FIELDS(CMSCameraRegisterInfoParam, QF_CMSCAMERAREGISTERINFOPARAM_FIELDS)
};

#define QF_CMSEXTERNCONFIGPARAMV2_FIELDS(F) \
    F(std::string, ExternConfigName, "")    \
    F(std::string, ExternConfigValue, "")

// Name and value are both text, and the vector that holds these entries does not stop two of them
// from having the same name.
class CMSExternConfigParamV2 : public DomainRecord<72> {
public:
    QF_RECORD_FIELDS(CMSExternConfigParamV2, QF_CMSEXTERNCONFIGPARAMV2_FIELDS)
};

// The lists are named by the field; their items by the item's class
// ("CMSRegisterServerParamV2", ...).
#define QF_CMSREGISTERINFOPARAM_FIELDS(F)                                   \
    F(std::string, DeviceProtocolState, "")                                 \
    F(std::string, ProtocolName, "")                                        \
    F(std::string, ProtocolVersion, "")                                     \
    F(std::vector<CMSRegisterServerParamV2>, CMSRegisterServerParam, )      \
    F(std::vector<CMSDeviceRegisterInfoParam>, CMSDeviceRegisterInfoParam, ) \
    F(std::vector<CMSCameraRegisterInfoParam>, CMSCameraRegisterInfoParam, ) \
    F(std::vector<CMSExternConfigParamV2>, CMSExternConfigParam, )

class CMSRegisterInfoParam : public DomainRecord<74> {
public:
    QF_RECORD_FIELDS(CMSRegisterInfoParam, QF_CMSREGISTERINFOPARAM_FIELDS)
};

#define QF_CMSPROTOCOLPARAM_FIELDS(F)           \
    F(std::string, ProtocolName, "")            \
    F(std::string, ProtocolVersion, "")         \
    F(std::string, ProtocolSoftwareVersion, "")

// ProtocolName and ProtocolVersion also exist in CMSRegisterInfoParam. The two sets are stored
// apart, so changing one leaves the other as it was.
class CMSProtocolParam : public DomainRecord<73> {
public:
    QF_RECORD_FIELDS(CMSProtocolParam, QF_CMSPROTOCOLPARAM_FIELDS)
};
