#pragma once
// The address and ports under which a device is reached, and the keep-alive that a
// device sends to a server; both travel in the registration bodies.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>

#define QF_DEVICEACCESSPARAM_FIELDS(F) \
    F(std::string, LocalIp, "")        \
    F(uint16_t, ControlPort, 0)        \
    F(uint16_t, VideoTransferPort, 0)  \
    F(uint16_t, AudioTransferPort, 0)  \
    F(uint16_t, HttpPort, 0)

class DeviceAccessParam : public DomainRecord<98> {
public:
    QF_RECORD_FIELDS(DeviceAccessParam, QF_DEVICEACCESSPARAM_FIELDS)
};

#define QF_HEARTBEATPARAM_FIELDS(F)       \
    F(bool, HeartbeatEnableFlag, false)   \
    F(std::string, HeartbeatServerIp, "") \
    F(uint16_t, HeartbeatServerPort, 0)   \
    F(int32_t, HeartbeatInterval, 0)      \
    F(int32_t, HeartbeatAckTimeout, 0)    \
    F(int32_t, HeartbeatTimeoutCount, 0)  \
    F(int32_t, IPProtoVer, 0)

class HeartbeatParam : public DomainRecord<135> {
public:
    QF_RECORD_FIELDS(HeartbeatParam, QF_HEARTBEATPARAM_FIELDS)
};
