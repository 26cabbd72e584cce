#pragma once
// Register and heartbeat bodies.

#include "Domain/DomainRecord.h"
#include "Domain/DeviceSummaryInfo.h"
#include "Domain/Records/DeviceWorkState.h"
#include "Domain/Records/RegistrationParams.h"

#include <cstdint>
#include <string>

// Shares the element name "DeviceSummaryInfo" with the parameter record, which the
// record factory makes from that name: this record is only ever written.
#define QF_ETDEVICESUMMARYINFO_FIELDS(F)    \
    F(int32_t, MaxChannelNumber, 0)         \
    F(int32_t, DiskNumber, 0)               \
    F(int32_t, NetworkCardNumber, 0)        \
    F(int32_t, AlarmInDeviceNumber, 0)      \
    F(int32_t, AlarmOutputDeviceNumber, 0)  \
    F(int32_t, MaxDispatchNumber, 0)        \
    F(int32_t, MaxPlaybackChannelNumber, 0)

class EtDeviceSummaryInfo : public DomainRecord<802> {
public:
    QF_RECORD_FIELDS(EtDeviceSummaryInfo, QF_ETDEVICESUMMARYINFO_FIELDS)
};

#define QF_ETREGISTER_FIELDS(F)               \
    F(DeviceSummaryInfo, DeviceSummaryInfo, ) \
    F(DeviceAccessParam, DeviceAccessParam, )

class EtRegister : public DomainRecord<1016> {
public:
    QF_RECORD_FIELDS(EtRegister, QF_ETREGISTER_FIELDS)
};

// CommunicationVerifyCode is a byte here and a text in EtHeartbeatReq.
//   CommunicationVerifyCode: one byte: written as 0..255, read keeping the low 8 bits
#define QF_ETREGISTERRESP_FIELDS(F)        \
    F(HeartbeatParam, HeartbeatParam, )    \
    F(std::string, DeviceId, "")           \
    F(uint8_t, CommunicationVerifyCode, 0)

class EtRegisterResp : public DomainRecord<1017> {
public:
    QF_RECORD_FIELDS(EtRegisterResp, QF_ETREGISTERRESP_FIELDS)
};

#define QF_ETHEARTBEATREQ_FIELDS(F)             \
    F(std::string, DeviceId, "")                \
    F(int32_t, DeviceType, 0)                   \
    F(std::string, CommunicationVerifyCode, "") \
    F(DeviceWorkState, DeviceWorkState, )

class EtHeartbeatReq : public DomainRecord<1092> {
public:
    QF_RECORD_FIELDS(EtHeartbeatReq, QF_ETHEARTBEATREQ_FIELDS)
};
