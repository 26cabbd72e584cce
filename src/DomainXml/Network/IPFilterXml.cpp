#include "DomainXml/Network/IPFilterXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(IpRangeInfoXml, "IpRangeInfo", QF_BASE_DOMAIN,
                  QF_FIELD(BeginIpAddr, "BeginIpAddr", Required),
                  QF_FIELD(EndIpAddr, "EndIpAddr", Required),
                  QF_FIELD(IpDescribeInfo, "IpDescribeInfo", Required))

// Strict in both directions: a list that fails to write is not appended and fails the
// writer; a missing list (without a line) or one whose range fails fails the reader and
// keeps that list.
QF_DOMAIN_XML_MAP(NetworkPrivilegeInfoXml, "NetworkPrivilegeInfo", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag", Required),
                  QF_FIELD(WorkMode, "WorkMode", Required),
                  QF_LIST(IPBlackList, "IPBlackList", IpRangeInfoXml, Required | Quiet | StrictWrite),
                  QF_LIST(IPWhiteList, "IPWhiteList", IpRangeInfoXml, Required | Quiet | StrictWrite))

QF_DOMAIN_XML_MAP(NetworkPrivilegeAbilityXml, "NetworkPrivilegeAbility", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag", Required))

// "IPProVer", not "IPProtoVer".
QF_DOMAIN_XML_MAP(IPAddrSegmentXml, "IPAddrSegment", QF_BASE_DOMAIN,
                  QF_FIELD(IPProVer, "IPProVer"),
                  QF_FIELD(BeginIP, "BeginIP"),
                  QF_FIELD(EndIP, "EndIP"))

QF_DOMAIN_XML_MAP(IPFilterParamXml, "IPFilterParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(FilterType, "FilterType"),
                  QF_LIST(IPAddrList, "IPAddrList", IPAddrSegmentXml))
// clang-format on

void registerIPFilterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, NetworkPrivilegeInfo);
    QF_REGISTER_MAPPER(registrar, NetworkPrivilegeAbility);
    QF_REGISTER_MAPPER(registrar, IPAddrSegment);
    QF_REGISTER_MAPPER(registrar, IPFilterParam);
}
