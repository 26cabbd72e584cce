#pragma once
// Network bodies.

#include "Domain/DomainRecord.h"
#include "Domain/DeviceSummaryInfo.h"
#include "Domain/HostNetwork.h"

#include <cstdint>
#include <string>

// Shares the element name "HostNetwork" with the parameter record (which carries a
// WorkingType as well); the record factory makes the parameter record from that name.
#define QF_ETHOSTNETWORK_FIELDS(F)      \
    F(int32_t, NetId, 0)                \
    F(bool, DHCP, false)                \
    F(std::string, LocalIp, "")         \
    F(std::string, LocalSubnetMask, "") \
    F(std::string, Gateway, "")         \
    F(std::string, PrimaryDNSIp, "")    \
    F(std::string, SpareDNSIp, "")      \
    F(int32_t, IPProtoVer, 0)

class EtHostNetwork : public DomainRecord<816> {
public:
    QF_RECORD_FIELDS(EtHostNetwork, QF_ETHOSTNETWORK_FIELDS)
};

#define QF_ETADDRESSREQ_FIELDS(F) \
    F(int32_t, AddressType, 0)    \
    F(int32_t, IPProtoVer, 0)     \
    F(int32_t, LinkType, 0)

class EtAddressReq : public DomainRecord<819> {
public:
    QF_RECORD_FIELDS(EtAddressReq, QF_ETADDRESSREQ_FIELDS)
};

//   WebServerPort: 16 bits: written as 0..65535, read keeping the low 16 bits
#define QF_ETWEBSERVERPORT_FIELDS(F) \
    F(uint16_t, WebServerPort, 0)

class EtWebServerPort : public DomainRecord<1052> {
public:
    QF_RECORD_FIELDS(EtWebServerPort, QF_ETWEBSERVERPORT_FIELDS)
};

#define QF_ETBROADCASTRESP_FIELDS(F)          \
    F(HostNetwork, HostNetwork, )             \
    F(DeviceSummaryInfo, DeviceSummaryInfo, )

class EtBroadcastResp : public DomainRecord<1062> {
public:
    QF_RECORD_FIELDS(EtBroadcastResp, QF_ETBROADCASTRESP_FIELDS)
};

#define QF_ETADAPTERTYPE_FIELDS(F) \
    F(int32_t, Type, 0)

class EtAdapterType : public DomainRecord<1096> {
public:
    QF_RECORD_FIELDS(EtAdapterType, QF_ETADAPTERTYPE_FIELDS)
};

#define QF_ETIPPROTOVER_FIELDS(F) \
    F(int32_t, IPProtoVer, 0)

class EtIPProtoVer : public DomainRecord<1097> {
public:
    QF_RECORD_FIELDS(EtIPProtoVer, QF_ETIPPROTOVER_FIELDS)
};
