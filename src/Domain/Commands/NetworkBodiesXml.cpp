#include "Domain/Commands/NetworkBodiesXml.h"
#include "DomainXml/CoreDomainXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtHostNetworkXml, "EtHostNetwork", QF_BASE_DOMAIN,
                  QF_FIELD(NetId, "NetId"),
                  QF_FIELD(DHCP, "DHCP"),
                  QF_FIELD(LocalIp, "LocalIp"),
                  QF_FIELD(LocalSubnetMask, "LocalSubnetMask"),
                  QF_FIELD(Gateway, "Gateway"),
                  QF_FIELD(PrimaryDNSIp, "PrimaryDNSIp"),
                  QF_FIELD(SpareDNSIp, "SpareDNSIp"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"))

QF_DOMAIN_XML_MAP(EtAddressReqXml, "EtAddressReq", QF_BASE_DOMAIN,
                  QF_FIELD(AddressType, "AddressType"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"),
                  QF_FIELD(LinkType, "LinkType"))

QF_DOMAIN_XML_MAP(EtWebServerPortXml, "EtWebServerPort", QF_BASE_DOMAIN,
                  QF_FIELD(WebServerPort, "WebServerPort"))

QF_DOMAIN_XML_MAP(EtBroadcastRespXml, "EtBroadcastResp", QF_BASE_DOMAIN,
                  QF_CHILD(HostNetwork, "HostNetwork", HostNetworkXml),
                  QF_CHILD(DeviceSummaryInfo, "DeviceSummaryInfo", DeviceSummaryInfoXml))

QF_DOMAIN_XML_MAP(EtAdapterTypeXml, "EtAdapterType", QF_BASE_DOMAIN,
                  QF_FIELD(Type, "Type"))

QF_DOMAIN_XML_MAP(EtIPProtoVerXml, "EtIPProtoVer", QF_BASE_DOMAIN,
                  QF_FIELD(IPProtoVer, "IPProtoVer"))
// clang-format on
