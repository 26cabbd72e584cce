/*
 * Builds each record from a field table and a type number. NetworkAbility is the only one that
 * holds another record, a list of NetworkCardAbility, so that class is defined first. Text is an
 * unbounded std::string except in the two VelmorDDNS records, which use FixedText, so text that
 * fits a plain record may be refused by those.
 */
#pragma once
// A device's network interfaces (state and abilities), its service ports, stream
// multicast, peer-to-peer access, the maker's DDNS service and the DDNS providers.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_DEVICEPORT_FIELDS(F)   \
    F(std::string, DeviceId, "")  \
    F(uint16_t, ControlPort, 0)   \
    F(uint16_t, TCPAVPort, 0)     \
    F(uint16_t, RTSPPort, 0)      \
    F(uint16_t, RTPPort, 0)       \
    F(uint16_t, RTCPPort, 0)      \
    F(uint16_t, RegisterPort, 0)  \
    F(uint16_t, HttpPort, 0)      \
    F(uint16_t, ReservePort1, 0)  \
    F(uint16_t, ReservePort2, 0)  \
    F(uint16_t, ReservePort3, 0)  \
    F(uint16_t, ReservePort4, 0)

// Port 0 is reserved in TCP and UDP, so the starting value can be read as not set. HttpPort
// likewise starts at 0 and not at 80.
class DevicePort : public DomainRecord<111> {
public:
    QF_RECORD_FIELDS(DevicePort, QF_DEVICEPORT_FIELDS)
};

#define QF_NETWORKCARDSTATUS_FIELDS(F) \
    F(int32_t, NetworkCardId, 0)       \
    F(int32_t, ConnectStatus, 0)       \
    F(int32_t, Speed, 0)               \
    F(bool, IPConflictedFlag, false)   \
    F(int32_t, State, 0)

class NetworkCardStatus : public DomainRecord<203> {
public:
    QF_RECORD_FIELDS(NetworkCardStatus, QF_NETWORKCARDSTATUS_FIELDS)
};

// The card number is spelled NetWorkCardId here and NetworkCardId in NetworkCardStatus. Matching a
// card's abilities to its state means comparing these two fields, and each spelling belongs to its
// own record.
#define QF_NETWORKCARDABILITY_FIELDS(F)   \
    F(int32_t, NetWorkCardId, 0)          \
    F(int32_t, NetWorkCardType, 0)        \
    F(std::string, NetWorkCardName, "")   \
    F(std::string, Description, "")       \
    F(bool, SupportAlarm, false)          \
    F(bool, SupportIPConfigFlag, false)   \
    F(bool, SupportDHCPServerFlag, false) \
    F(bool, SupportDHCPClientFlag, false) \
    F(bool, SupportDNSConfigFlag, false)  \
    F(bool, SupportPOEConfigFlag, false)

class NetworkCardAbility : public DomainRecord<202> {
public:
    QF_RECORD_FIELDS(NetworkCardAbility, QF_NETWORKCARDABILITY_FIELDS)
};

#define QF_NETWORKABILITY_FIELDS(F) \
    F(int32_t, NetworkCardNum, 0)   \
    F(std::vector<NetworkCardAbility>, NetworkCardAbilityList, )

// NetworkCardNum is stored, not computed from the list, so the two can disagree, for example 2
// beside a list of one. Loops should go by the size of the list.
class NetworkAbility : public DomainRecord<199> {
public:
    QF_RECORD_FIELDS(NetworkAbility, QF_NETWORKABILITY_FIELDS)
};

#define QF_MULTICASTPARAM_FIELDS(F)      \
    F(bool, MulticastEnableFlag, false)  \
    F(uint16_t, MulticastPort, 0)        \
    F(int32_t, MulticastInterval, 0)     \
    F(std::string, MulticastHostIP, "")  \
    F(int32_t, MulticastIPProtoVer, 0)

class MulticastParam : public DomainRecord<197> {
public:
    QF_RECORD_FIELDS(MulticastParam, QF_MULTICASTPARAM_FIELDS)
};

// MulticastPort is a full 32-bit number here.
#define QF_AVSTREAMMULTICASTADDR_FIELDS(F) \
    F(std::string, DeviceId, "")           \
    F(int32_t, ChannelId, 0)               \
    F(std::string, MulticastIP, "")        \
    F(int32_t, MulticastPort, 0)

// Copying this port into the uint16_t of MulticastParam drops the upper bits: 70000 would arrive
// as 4464.
class AVStreamMulticastAddr : public DomainRecord<45> {
public:
    QF_RECORD_FIELDS(AVStreamMulticastAddr, QF_AVSTREAMMULTICASTADDR_FIELDS)
};

#define QF_P2PPARAM_FIELDS(F)     \
    F(bool, IsSupportP2P, false)  \
    F(std::string, UUID, "")

class P2PParam : public DomainRecord<423> {
public:
    QF_RECORD_FIELDS(P2PParam, QF_P2PPARAM_FIELDS)
};

#define QF_DDNSPROVIDER_FIELDS(F)    \
    F(int32_t, ProviderId, 0)        \
    F(std::string, ProviderName, "") \
    F(std::string, HostName, "")

class DDNSProvider : public DomainRecord<92> {
public:
    QF_RECORD_FIELDS(DDNSProvider, QF_DDNSPROVIDER_FIELDS)
};

// Fixed texts: DDNSDomainName at most 64 bytes, NetWorkCardName at most 32; their setters
// refuse a null or longer text and keep the old one.
#define QF_VELMORDDNSPARAM_FIELDS(F)          \
    F(bool, DDNSEnableFlag, false)            \
    F(FixedText<64>, DDNSDomainName, "")      \
    F(FixedText<32>, NetWorkCardName, "")

// The limits count bytes, not characters: eleven three-byte UTF-8 characters take 33 bytes and do
// not fit NetWorkCardName. Since a refused text leaves the previous value in place, reading the
// field afterwards may return an older name.
class VelmorDDNSParam : public DomainRecord<5021> {
public:
    QF_RECORD_FIELDS(VelmorDDNSParam, QF_VELMORDDNSPARAM_FIELDS)
};

// VelmorDDNSHostName: a fixed text of at most 64 bytes.
#define QF_VELMORDDNSABILITY_FIELDS(F)          \
    F(bool, IsSupportVelmorDDNS, false)         \
    F(FixedText<64>, VelmorDDNSHostName, "")

// The host name has the same limit as DDNSDomainName, so a text that fits one also fits the other.
class VelmorDDNSAbility : public DomainRecord<5028> {
public:
    QF_RECORD_FIELDS(VelmorDDNSAbility, QF_VELMORDDNSABILITY_FIELDS)
};
