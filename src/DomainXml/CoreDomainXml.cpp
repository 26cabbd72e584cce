// Element forms of the core records. Every reader is lenient: a missing attribute
// reads as 0, false or the empty text.

#include "DomainXml/CoreDomainXml.h"
#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(InetAddrXml, "InetAddr", QF_BASE_DOMAIN,
    QF_FIELD(IP, "IP"),
    QF_FIELD(PORT, "PORT"),
    QF_FIELD(IPProtoVer, "IPProtoVer"))

QF_DOMAIN_XML_MAP(DeviceInfoExXml, "DeviceInfoEx", QF_BASE_DOMAIN,
    QF_CHILD(DeviceAddr, "DeviceAddr", InetAddrXml),
    QF_FIELD(UserID, "UserID"),
    QF_FIELD(Password, "Password"),
    QF_FIELD(DeviceID, "DeviceID"),
    QF_FIELD(DeviceName, "DeviceName"),
    QF_FIELD(DeviceType, "DeviceType"),
    QF_FIELD(RouterMappingEnableFlag, "RouterMappingEnableFlag"),
    QF_FIELD(RouterAddr, "RouterAddr"),
    QF_FIELD(RouterMappingControlPort, "RouterMappingControlPort"),
    QF_FIELD(RouterMappingTCPAVPort, "RouterMappingTCPAVPort"),
    QF_FIELD(RouterMappingRTSPPort, "RouterMappingRTSPPort"),
    QF_FIELD(RouterMappingRTPPort, "RouterMappingRTPPort"),
    QF_FIELD(RouterMappingRTCPPort, "RouterMappingRTCPPort"))

QF_DOMAIN_XML_MAP(UserParamXml, "UserParam", QF_BASE_DOMAIN,
    QF_FIELD(UserName, "UserName"),
    QF_FIELD(Password, "Password"),
    QF_FIELD(Desc, "Desc"))

QF_DOMAIN_XML_MAP(VersionXml, "Version", QF_BASE_DOMAIN,
    QF_FIELD(HardwareVer, "HardwareVer"),
    QF_FIELD(SoftwareVer, "SoftwareVer"))

QF_DOMAIN_XML_MAP(ChannelInfoXml, "ChannelInfo", QF_BASE_DOMAIN,
    QF_FIELD(LocalChannelID, "LocalChannelID"),
    QF_FIELD(State, "State"),
    QF_FIELD(ChannelName, "ChannelName"),
    QF_FIELD(DeviceID, "DeviceID"),
    QF_FIELD(DeviceType, "DeviceType"))

// "UUID" stands before "DeviceName" here, unlike the declaration order; the state
// word travels as its low 32 bits.
QF_DOMAIN_XML_MAP(DeviceBaseInfoXml, "DeviceBaseInfo", QF_BASE_DOMAIN,
    QF_FIELD(DeviceId, "DeviceId"),
    QF_FIELD(UUID, "UUID"),
    QF_FIELD(DeviceName, "DeviceName"),
    QF_FIELD(DeviceType, "DeviceType"),
    QF_FIELD(DeviceIP, "DeviceIP"),
    QF_FIELD(DevicePort, "DevicePort"),
    QF_FIELD(IPProtoVer, "IPProtoVer"),
    QF_FIELD(UserID, "UserID"),
    QF_FIELD(Password, "Password"),
    QF_FIELD(ManufacturerId, "ManufacturerId"),
    QF_FIELD(ManufacturerName, "ManufacturerName"),
    QF_FIELD(ProductModel, "ProductModel"),
    QF_FIELD(ProductDescription, "ProductDescription"),
    QF_FIELD(HardwareModel, "HardwareModel"),
    QF_FIELD(HardwareDescription, "HardwareDescription"),
    QF_FIELD(MACAddress, "MACAddress"),
    QF_FIELD(BarCode, "BarCode"),
    QF_FIELD(ProductionTime, "ProductionTime"),
    QF_CHILD(Version, "Version", VersionXml),
    QF_FIELD(CameraNum, "CameraNum"),
    QF_FIELD(AlarmInNum, "AlarmInNum"),
    QF_FIELD(AlarmOutNum, "AlarmOutNum"),
    QF_FIELD(RS485Num, "RS485Num"),
    QF_LIST(ChannelInfoList, "ChannelInfoList", ChannelInfoXml),
    QF_FIELD(State, "State"))

QF_DOMAIN_XML_MAP(DeviceSummaryInfoXml, "DeviceSummaryInfo", QF_BASE_DOMAIN,
    QF_FIELD(DeviceId, "DeviceId"),
    QF_FIELD(DeviceType, "DeviceType"),
    QF_FIELD(DeviceName, "DeviceName"),
    QF_FIELD(DeviceIP, "DeviceIP"),
    QF_FIELD(DevicePort, "DevicePort"),
    QF_FIELD(MACAddr, "MACAddr"),
    QF_FIELD(ManufacturerName, "ManufacturerName"),
    QF_FIELD(ManufacturerId, "ManufacturerId"),
    QF_FIELD(ProductModel, "ProductModel"),
    QF_FIELD(SN, "SN"),
    QF_FIELD(SoftWareInfo, "SoftWareInfo"),
    QF_FIELD(HardWareInfo, "HardWareInfo"))

QF_DOMAIN_XML_MAP(HostNetworkXml, "HostNetwork", QF_BASE_DOMAIN,
    QF_FIELD(NetId, "NetId"),
    QF_FIELD(WorkingType, "WorkingType"),
    QF_FIELD(DHCP, "DHCP"),
    QF_FIELD(LocalIp, "LocalIp"),
    QF_FIELD(LocalSubnetMask, "LocalSubnetMask"),
    QF_FIELD(Gateway, "Gateway"),
    QF_FIELD(PrimaryDNSIp, "PrimaryDNSIp"),
    QF_FIELD(SpareDNSIp, "SpareDNSIp"),
    QF_FIELD(IPProtoVer, "IPProtoVer"))

// The reader prints a line for every missing attribute and goes on.
QF_DOMAIN_XML_MAP(HardwareCapabilityXml, "HardwareCapability", QF_BASE_DOMAIN,
    QF_FIELD(ChannelNum, "ChannelNum", ReportMissing),
    QF_FIELD(AudioInNum, "AudioInNum", ReportMissing),
    QF_FIELD(SoundChannelType, "SoundChannelType", ReportMissing),
    QF_FIELD(AudioOutNum, "AudioOutNum", ReportMissing),
    QF_FIELD(AlarmInNum, "AlarmInNum", ReportMissing),
    QF_FIELD(AlarmOutNum, "AlarmOutNum", ReportMissing),
    QF_FIELD(RS485Num, "RS485Num", ReportMissing),
    QF_FIELD(RS232Num, "RS232Num", ReportMissing),
    QF_FIELD(WireNetworkNum, "WireNetworkNum", ReportMissing),
    QF_FIELD(USBNum, "USBNum", ReportMissing),
    QF_FIELD(SDNum, "SDNum", ReportMissing),
    QF_FIELD(HardDiskNum, "HardDiskNum", ReportMissing),
    QF_FIELD(WiFiEnable, "WiFiEnable", ReportProperty),
    QF_FIELD(POEEnable, "POEEnable", ReportProperty),
    QF_FIELD(IREnable, "IREnable", ReportProperty),
    QF_FIELD(PIREnable, "PIREnable", ReportProperty),
    QF_FIELD(BNCEnable, "BNCEnable", ReportProperty),
    QF_FIELD(InternalPTZEnable, "InternalPTZEnable", ReportProperty))
// clang-format on

void registerCoreDomains(DomainRegistrar& registrar)
{
    // The order of these calls does not matter, since the registry finds each row by number. What
    // matters is that the number and the class name belong to the same table row: a mismatch, or a
    // second registration of a class, is added to the registry's problem list and otherwise
    // ignored.
    QF_REGISTER_DOMAIN(registrar, BaseDomain);
    // Besides standing alone, this form is nested in DeviceInfoEx, where its tag is "DeviceAddr"
    // instead of "InetAddr". A changed attribute name therefore alters both elements.
    QF_REGISTER_DOMAIN(registrar, InetAddr);
    // A router port that was sent as 0 and one that was left out give the same record, so code
    // that uses these ports cannot tell the two cases apart.
    QF_REGISTER_DOMAIN(registrar, DeviceInfoEx);
    // The account attribute is "UserName" here but "UserID" in the two device records that carry a
    // login. The names are part of the XML format and cannot be swapped.
    QF_REGISTER_DOMAIN(registrar, UserParam);
    // DeviceBaseInfo nests this as a child element, while DeviceSummaryInfo has flat attributes
    // spelled "SoftWareInfo" and "HardWareInfo". XML names are case-sensitive, so the capital W
    // matters.
    QF_REGISTER_DOMAIN(registrar, Version);
    // These are the items of DeviceBaseInfo's channel list. The attribute is "DeviceID" here and
    // "DeviceId" in the parent element; making them uniform would break the reading of existing
    // XML.
    QF_REGISTER_DOMAIN(registrar, ChannelInfo);
    // Its map names VersionXml and ChannelInfoXml directly, so nesting them does not depend on the
    // two registrations above. Those serve lookups of the records on their own.
    QF_REGISTER_DOMAIN(registrar, DeviceBaseInfo);
    // This form is flat, with neither a child nor a list. It shares many names with DeviceBaseInfo
    // but not all of them: the hardware address is "MACAddr" here and "MACAddress" there, so the
    // rows cannot simply be copied across.
    QF_REGISTER_DOMAIN(registrar, DeviceSummaryInfo);
    // The element has a single IPProtoVer attribute next to its local, gateway and DNS addresses,
    // so it has no place for a separate version per address.
    QF_REGISTER_DOMAIN(registrar, HostNetwork);
    // This is the one map in the file whose rows carry flags. The six attributes ending in
    // "Enable" use ReportProperty and the other twelve use ReportMissing. A new row needs one of
    // these flags too if its absence is to be printed like the rest.
    QF_REGISTER_DOMAIN(registrar, HardwareCapability);
}
