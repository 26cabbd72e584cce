/*
 * Pairs each field table with a class that passes it to QF_RECORD_FIELDS and gives DomainRecord a
 * type number. Only two records hold others: DeviceSecurityParam wraps CommunicationSecurityParam,
 * and NetworkPrivilegeInfo lists IpRangeInfo, so the inner classes are defined first. Switches
 * start off and numbers start at 0, with DDNSProviderId as the exception.
 */
#pragma once
// A device's basic network services: PPPoE dial-up, MTU, NTP, DDNS, UPnP and Bonjour,
// the security of its communication and protocol, and the IP address filter.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_PPPOEPARAM_FIELDS(F)        \
    F(bool, PPPoEEnableFlag, false)    \
    F(std::string, PPPoEUserName, "")  \
    F(std::string, PPPoEPassword, "")

class PPPoEParam : public DomainRecord<224> {
public:
    QF_RECORD_FIELDS(PPPoEParam, QF_PPPOEPARAM_FIELDS)
};

#define QF_MTUPARAM_FIELDS(F) \
    F(int32_t, MTUValue, 0)

// The starting 0 is not a workable MTU, as IPv4 needs links to carry at least 68 bytes, so a value
// has to be filled in before the record is applied.
class MTUParam : public DomainRecord<195> {
public:
    QF_RECORD_FIELDS(MTUParam, QF_MTUPARAM_FIELDS)
};

#define QF_NTPPARAM_FIELDS(F)       \
    F(bool, NTPEnableFlag, false)   \
    F(std::string, NTPIp, "")       \
    F(uint16_t, NTPPort, 0)         \
    F(int32_t, NTPRunTime, 0)       \
    F(int32_t, IPProtoVer, 0)

// NTPPort starts at 0, not at the standard NTP port 123; whoever wants that port must set it.
class NTPParam : public DomainRecord<206> {
public:
    QF_RECORD_FIELDS(NTPParam, QF_NTPPARAM_FIELDS)
};

// A new record names no provider: DDNSProviderId starts at -1.
#define QF_DDNSPARAM_FIELDS(F)               \
    F(bool, DDNSEnableFlag, false)           \
    F(int32_t, DDNSProviderId, -1)           \
    F(std::string, DDNSAccounts, "")         \
    F(std::string, DDNSDomainName, "")       \
    F(std::string, DDNSPassword, "")         \
    F(std::string, DDNSNetworkCardName, "")

// A new DDNSProvider has ProviderId 0, so the -1 here keeps an untouched record from matching it
// by accident. Code that uses the number as an index must first rule out the negative value.
// DDNSInfo starts its field of the same name at 0.
class DDNSParam : public DomainRecord<90> {
public:
    QF_RECORD_FIELDS(DDNSParam, QF_DDNSPARAM_FIELDS)
};

#define QF_UPNPSERVICEPARAM_FIELDS(F) \
    F(bool, UpnpEnableFlag, false)

class UpnpServiceParam : public DomainRecord<363> {
public:
    QF_RECORD_FIELDS(UpnpServiceParam, QF_UPNPSERVICEPARAM_FIELDS)
};

#define QF_BONJOURSERVICEPARAM_FIELDS(F) \
    F(bool, BonjourEnableFlag, false)

class BonjourServiceParam : public DomainRecord<55> {
public:
    QF_RECORD_FIELDS(BonjourServiceParam, QF_BONJOURSERVICEPARAM_FIELDS)
};

#define QF_COMMUNICATIONSECURITYPARAM_FIELDS(F) \
    F(int32_t, WebMode, 0)                      \
    F(bool, CommunicationEncryptFlag, false)

class CommunicationSecurityParam : public DomainRecord<82> {
public:
    QF_RECORD_FIELDS(CommunicationSecurityParam, QF_COMMUNICATIONSECURITYPARAM_FIELDS)
};

#define QF_DEVICESECURITYPARAM_FIELDS(F) \
    F(CommunicationSecurityParam, CommunicationSecurityParam, )

// Its one field is a whole record, so a new object already contains WebMode 0 and an encryption
// flag of false; there is no separate state for a missing part.
class DeviceSecurityParam : public DomainRecord<117> {
public:
    QF_RECORD_FIELDS(DeviceSecurityParam, QF_DEVICESECURITYPARAM_FIELDS)
};

#define QF_PROTOCOLSECURITYPARAM_FIELDS(F)  \
    F(int32_t, SecurityVerificationType, 0) \
    F(bool, UserVerificationFlag, false)

class ProtocolSecurityParam : public DomainRecord<233> {
public:
    QF_RECORD_FIELDS(ProtocolSecurityParam, QF_PROTOCOLSECURITYPARAM_FIELDS)
};

// One range of addresses of the filter; exists only inside NetworkPrivilegeInfo (no
// factory entry, no list record).
#define QF_IPRANGEINFO_FIELDS(F)        \
    F(std::string, BeginIpAddr, "")     \
    F(std::string, EndIpAddr, "")       \
    F(std::string, IpDescribeInfo, "")

class IpRangeInfo : public DomainRecord<1912> {
public:
    QF_RECORD_FIELDS(IpRangeInfo, QF_IPRANGEINFO_FIELDS)
};

#define QF_NETWORKPRIVILEGEINFO_FIELDS(F)       \
    F(bool, EnableFlag, false)                  \
    F(int32_t, WorkMode, 0)                     \
    F(std::vector<IpRangeInfo>, IPBlackList, )  \
    F(std::vector<IpRangeInfo>, IPWhiteList, )

// Both lists can be filled at once, and the record does not say which WorkMode goes with which.
// They share one element type, so only the field name tells them apart, and the compiler will not
// notice if they are swapped.
class NetworkPrivilegeInfo : public DomainRecord<1913> {
public:
    QF_RECORD_FIELDS(NetworkPrivilegeInfo, QF_NETWORKPRIVILEGEINFO_FIELDS)
};

#define QF_NETWORKPRIVILEGEABILITY_FIELDS(F) \
    F(bool, SupportFlag, false)

class NetworkPrivilegeAbility : public DomainRecord<1914> {
public:
    QF_RECORD_FIELDS(NetworkPrivilegeAbility, QF_NETWORKPRIVILEGEABILITY_FIELDS)
};
