/*
 * Declares data records, each made of two pieces: a field table giving the type, name and default
 * of every field, and a class that hands the table to QF_RECORD_FIELDS and its own type number to
 * DomainRecord. Larger records hold smaller ones directly or in vectors, so an element is defined
 * above its holder, as ProtocolInfo is above ProtocolType and that above ProtocolConfigAbility.
 * The tables are not undefined after use, so their macro names reach every file that includes this
 * header and must not clash there.
 */
#pragma once
// How a device is reached and where it reports: the settings of a network card and of
// the 3G link, address filtering, FTP upload, registration and central management
// servers, remote management (CWMP), the access protocols it offers, dynamic DNS, two
// outside platform accesses, the broadcast of its presence, and its identity with its
// network settings in one flat record. The device's access ports and its heartbeat,
// which the registration bodies carry, are DeviceAccessParam and HeartbeatParam in
// RegistrationParams.h.

#include "Domain/DomainRecord.h"
#include "Domain/Records/CmsRegistrationRecords.h"
#include "Domain/Records/VideoParams.h"

#include <cstdint>
#include <string>
#include <vector>

// Adapter and address records.

#define QF_NETWORKPARAM_FIELDS(F)      \
    F(int32_t, NetworkCardId, 0)       \
    F(int32_t, WorkingType, 0)         \
    F(bool, AutoGetIpFlag, false)      \
    F(std::string, DhcpIp, "")         \
    F(std::string, LocalIp, "")        \
    F(std::string, LocalSubnetMask, "") \
    F(std::string, Gateway, "")        \
    F(bool, AutoGetDNSFlag, false)     \
    F(std::string, PrimaryDNSIp, "")   \
    F(std::string, SpareDNSIp, "")     \
    F(int32_t, IPProtoVer, 0)

// DhcpIp and LocalIp stand side by side, and the table ties neither to AutoGetIpFlag. A new record
// has card number 0, so 0 alone cannot tell an unset NetworkCardId from a card that is numbered 0.
class NetworkParam : public DomainRecord<205> {
public:
    QF_RECORD_FIELDS(NetworkParam, QF_NETWORKPARAM_FIELDS)
};

// A table is one logical line: each row but the last ends in a backslash. A // comment between
// rows would swallow the rows after it, because lines are joined before comments are removed, so
// notes on fields stand above the table.
#define QF_I3GNETWORKPARAM_FIELDS(F) \
    F(std::string, IP, "")           \
    F(std::string, SubnetMask, "")   \
    F(std::string, Gateway, "")      \
    F(std::string, PrimaryDNS, "")   \
    F(std::string, SpareDNS, "")

class I3GNetworkParam : public DomainRecord<139> {
public:
    QF_RECORD_FIELDS(I3GNetworkParam, QF_I3GNETWORKPARAM_FIELDS)
};

// IPProVer is the device's own spelling of the key.
#define QF_IPADDRSEGMENT_FIELDS(F) \
    F(int32_t, IPProVer, 0)        \
    F(std::string, BeginIP, "")    \
    F(std::string, EndIP, "")

// Each segment carries its own IPProVer, so the segments of one list may differ in it. The ends
// are text and do not sort as addresses: a last part of 9 comes after 10 when compared as strings.
class IPAddrSegment : public DomainRecord<147> {
public:
    QF_RECORD_FIELDS(IPAddrSegment, QF_IPADDRSEGMENT_FIELDS)
};

// The third argument of the list row is empty because the list names no default, but its comma
// stays, as each row passes three arguments.
#define QF_IPFILTERPARAM_FIELDS(F) \
    F(bool, EnableFlag, false)     \
    F(int32_t, FilterType, 0)      \
    F(std::vector<IPAddrSegment>, IPAddrList, )

class IPFilterParam : public DomainRecord<150> {
public:
    QF_RECORD_FIELDS(IPFilterParam, QF_IPFILTERPARAM_FIELDS)
};

#define QF_COMMUNICATIONPARAM_FIELDS(F) \
    F(int32_t, IPProtoFlag, 0)

class CommunicationParam : public DomainRecord<81> {
public:
    QF_RECORD_FIELDS(CommunicationParam, QF_COMMUNICATIONPARAM_FIELDS)
};

// This port is an int32_t, so its type also admits negative numbers and numbers above 65535. Ports
// declared uint16_t, such as BroadcastPort, wrap instead: 65536 converted to one becomes 0, which
// is also the default.
#define QF_WEBSERVERINFO_FIELDS(F) \
    F(int32_t, WebServerPort, 0)

class WebServerInfo : public DomainRecord<394> {
public:
    QF_RECORD_FIELDS(WebServerInfo, QF_WEBSERVERINFO_FIELDS)
};

#define QF_BROADCASTPARAM_FIELDS(F)     \
    F(bool, BroadcastEnableFlag, false) \
    F(uint16_t, BroadcastPort, 0)       \
    F(int32_t, BroadcastInterval, 0)    \
    F(int32_t, ReserveValue1, 0)        \
    F(int32_t, ReserveValue2, 0)        \
    F(int32_t, ReserveValue3, 0)

class BroadcastParam : public DomainRecord<56> {
public:
    QF_RECORD_FIELDS(BroadcastParam, QF_BROADCASTPARAM_FIELDS)
};

#define QF_MULTICASTINFO_FIELDS(F)       \
    F(std::string, DeviceId, "")         \
    F(int32_t, DeviceType, 0)            \
    F(std::string, ManufacturerName, "") \
    F(std::string, ProductModel, "")     \
    F(std::string, MACAddress, "")       \
    F(std::string, BarCode, "")          \
    F(std::string, HardwareVer, "")      \
    F(std::string, SoftwareVer, "")      \
    F(std::string, DeviceIP, "")         \
    F(std::string, SubnetMask, "")       \
    F(std::string, Gateway, "")          \
    F(std::string, PreferredDNSIp, "")   \
    F(uint16_t, ControlPort, 0)

// Gateway is the only field name shared with NetworkParam; the address, mask and DNS fields are
// named differently there, so a copy between the two has to pair the fields by hand.
class MulticastInfo : public DomainRecord<196> {
public:
    QF_RECORD_FIELDS(MulticastInfo, QF_MULTICASTINFO_FIELDS)
};

// Server and platform records.

#define QF_FTPPARAM_FIELDS(F)              \
    F(bool, FTPEnableFlag, false)          \
    F(std::string, FTPServerAddr, "")      \
    F(uint16_t, FTPServerPort, 0)          \
    F(std::string, FTPUserName, "")        \
    F(std::string, FTPPassword, "")        \
    F(std::string, FTPServerWorkPath, "")  \
    F(int32_t, IPProtoVer, 0)              \
    F(int32_t, UseableSpace, 0)

class FTPParam : public DomainRecord<134> {
public:
    QF_RECORD_FIELDS(FTPParam, QF_FTPPARAM_FIELDS)
};

#define QF_REGISTERPARAM_FIELDS(F)     \
    F(bool, RegisterEnableFlag, false) \
    F(std::string, RegisterServerIP, "") \
    F(uint16_t, RegisterServerPort, 0) \
    F(int32_t, IPProtoVer, 0)

class RegisterParam : public DomainRecord<288> {
public:
    QF_RECORD_FIELDS(RegisterParam, QF_REGISTERPARAM_FIELDS)
};

#define QF_DDNSINFO_FIELDS(F)         \
    F(int32_t, DDNSProviderId, 0)     \
    F(std::string, DDNSHostName, "")  \
    F(std::string, DDNSCommand, "")

class DDNSInfo : public DomainRecord<1891> {
public:
    QF_RECORD_FIELDS(DDNSInfo, QF_DDNSINFO_FIELDS)
};

// The auto-configuration server (ACS) and the device's own side (CPE).
#define QF_CWMPPARAM_FIELDS(F)          \
    F(std::string, ACSUrl, "")          \
    F(std::string, ACSIP, "")           \
    F(int32_t, ACSPort, 0)              \
    F(std::string, ACSUserName, "")     \
    F(std::string, ACSPassword, "")     \
    F(std::string, CPEUserName, "")     \
    F(std::string, CPEPassword, "")     \
    F(int32_t, CPEListenPort, 0)        \
    F(std::string, CPERegisterID, "")   \
    F(int32_t, InformPeriodic, 0)

// In CWMP the device logs in to the ACS, and the ACS logs in to the device when it asks it to
// connect, hence a user and password for each side. ACSUrl is kept apart from ACSIP and ACSPort,
// and nothing here keeps them in step.
class CWMPParam : public DomainRecord<85> {
public:
    QF_RECORD_FIELDS(CWMPParam, QF_CWMPPARAM_FIELDS)
};

// PuID and PuPW: the device's identifier and password on the platform.
#define QF_VISS3XPARAM_FIELDS(F)       \
    F(std::string, HttpServerIP, "")   \
    F(int32_t, HttpServerPort, 0)      \
    F(std::string, PuID, "")           \
    F(std::string, PuPW, "")

class Viss3XParam : public DomainRecord<393> {
public:
    QF_RECORD_FIELDS(Viss3XParam, QF_VISS3XPARAM_FIELDS)
};

#define QF_ALCATELSIPPARAM_FIELDS(F)     \
    F(std::string, ServIpAddress, "")    \
    F(int32_t, ServPort, 0)              \
    F(std::string, ServDomainName, "")   \
    F(std::string, PuID, "")             \
    F(std::string, PuPW, "")

// In SIP the domain in a user's address need not be the host that receives the messages, so both
// have a field. PuID and PuPW are declared separately from those of Viss3XParam; a change to one
// table does not reach the other.
class AlcatelSIPParam : public DomainRecord<28> {
public:
    QF_RECORD_FIELDS(AlcatelSIPParam, QF_ALCATELSIPPARAM_FIELDS)
};

// Central management server records.

#define QF_CMSREGISTERSERVERPARAM_FIELDS(F) \
    F(std::string, RegisterSrvIP1, "")      \
    F(uint16_t, RegisterSrvPort1, 0)        \
    F(std::string, RegisterSrvIP2, "")      \
    F(uint16_t, RegisterSrvPort2, 0)        \
    F(std::string, RegisterSrvIP3, "")      \
    F(uint16_t, RegisterSrvPort3, 0)        \
    F(std::string, RegisterSrvIP4, "")      \
    F(uint16_t, RegisterSrvPort4, 0)

// Four fixed slots, each pairing an address with the port of the same number. A slot has no
// switch, so only its starting values, an empty address and port 0, mark it as unfilled. A fifth
// server would need two more rows.
class CMSRegisterServerParam : public DomainRecord<76> {
public:
    QF_RECORD_FIELDS(CMSRegisterServerParam, QF_CMSREGISTERSERVERPARAM_FIELDS)
};

#define QF_CMSEXTERNCONFIGPARAM_FIELDS(F) \
    F(std::string, ExternConfig1, "")     \
    F(std::string, ExternConfig2, "")     \
    F(std::string, ExternConfig3, "")

class CMSExternConfigParam : public DomainRecord<71> {
public:
    QF_RECORD_FIELDS(CMSExternConfigParam, QF_CMSEXTERNCONFIGPARAM_FIELDS)
};

#define QF_CMSREGISTERPARAM_FIELDS(F)                                     \
    F(CMSDeviceRegisterInfoParam, CMSDeviceRegisterInfoParam, )           \
    F(CMSExternConfigParam, CMSExternConfigParam, )                       \
    F(CMSRegisterServerParam, CMSRegisterServerParam, )                   \
    F(std::vector<CMSCameraRegisterInfoParam>, CMSCameraRegisterInfoParamList, )

// The device, extern and server parts are single fields and not lists, so each is present even
// when nothing has been filled in; only the camera list can be empty.
class CMSRegisterParam : public DomainRecord<75> {
public:
    QF_RECORD_FIELDS(CMSRegisterParam, QF_CMSREGISTERPARAM_FIELDS)
};

// A row's type must not contain a bare comma, since the preprocessor splits arguments there and
// angle brackets do not protect it. A vector with one template argument passes whole; a map with
// key and value types would arrive as two arguments.
#define QF_CMSSTREAMPARAM_FIELDS(F) \
    F(int32_t, ChannelId, 0)        \
    F(std::vector<VideoEncodeQuality>, VideoEncodeQualityList, )

class CMSStreamParam : public DomainRecord<78> {
public:
    QF_RECORD_FIELDS(CMSStreamParam, QF_CMSSTREAMPARAM_FIELDS)
};

// Access protocol records.

#define QF_PROTOCOLINFO_FIELDS(F)        \
    F(std::string, ProtocolFileName, "") \
    F(std::string, ProtocolVersion, "")

class ProtocolInfo : public DomainRecord<232> {
public:
    QF_RECORD_FIELDS(ProtocolInfo, QF_PROTOCOLINFO_FIELDS)
};

#define QF_PROTOCOLTYPE_FIELDS(F)      \
    F(bool, EnableFlag, false)         \
    F(std::string, Protocol, "")       \
    F(std::string, ProtocolName, "")   \
    F(std::string, DefaultVersion, "") \
    F(std::vector<ProtocolInfo>, ProtocolInfoList, )

// DefaultVersion is plain text that nothing here ties to a ProtocolVersion in ProtocolInfoList, so
// a lookup must allow for no match.
class ProtocolType : public DomainRecord<234> {
public:
    QF_RECORD_FIELDS(ProtocolType, QF_PROTOCOLTYPE_FIELDS)
};

#define QF_PROTOCOLCONFIGABILITY_FIELDS(F) \
    F(std::vector<ProtocolType>, ProtocolTypeList, )

class ProtocolConfigAbility : public DomainRecord<229> {
public:
    QF_RECORD_FIELDS(ProtocolConfigAbility, QF_PROTOCOLCONFIGABILITY_FIELDS)
};

#define QF_PROTOCOLCONFIGPARAMITEM_FIELDS(F) \
    F(bool, EnableFlag, false)               \
    F(std::string, Protocol, "")             \
    F(std::string, ProtocolName, "")         \
    F(std::string, ProtocolVersion, "")

// Carries a single ProtocolVersion where ProtocolType has a default and a list.
class ProtocolConfigParamItem : public DomainRecord<231> {
public:
    QF_RECORD_FIELDS(ProtocolConfigParamItem, QF_PROTOCOLCONFIGPARAMITEM_FIELDS)
};

// The one field bears the record's own name: its element holds a child element of
// the same name.
#define QF_PROTOCOLCONFIGPARAM_FIELDS(F) \
    F(ProtocolConfigParamItem, ProtocolConfigParam, )

// The inner field has type ProtocolConfigParamItem (231), not this class (230), so the nesting
// ends after one level.
class ProtocolConfigParam : public DomainRecord<230> {
public:
    QF_RECORD_FIELDS(ProtocolConfigParam, QF_PROTOCOLCONFIGPARAM_FIELDS)
};

// ProtocolId is the protocol's identifier as text.
#define QF_PROTOCOLTYPEINFO_FIELDS(F)  \
    F(std::string, ProtocolName, "")   \
    F(std::string, ProtocolId, "")     \
    F(int32_t, ConfigType, 0)          \
    F(bool, Enable, false)

// The switch is named Enable here but EnableFlag in ProtocolType; aligning them would change a
// field name.
class ProtocolTypeInfo : public DomainRecord<235> {
public:
    QF_RECORD_FIELDS(ProtocolTypeInfo, QF_PROTOCOLTYPEINFO_FIELDS)
};
