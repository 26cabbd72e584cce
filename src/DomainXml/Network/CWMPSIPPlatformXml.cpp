/*
 * Maps the settings of two management platforms, CWMP and Alcatel SIP, to one flat XML element
 * each, and enters both mappers with the registrar.
 */
#include "DomainXml/Network/CWMPSIPPlatformXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(CWMPParamXml, "CWMPParam", QF_BASE_DOMAIN,
                  QF_FIELD(ACSUrl, "ACSUrl"),
                  QF_FIELD(ACSIP, "ACSIP"),
                  QF_FIELD(ACSPort, "ACSPort"),
                  QF_FIELD(ACSUserName, "ACSUserName"),
                  QF_FIELD(ACSPassword, "ACSPassword"),
                  QF_FIELD(CPEUserName, "CPEUserName"),
                  QF_FIELD(CPEPassword, "CPEPassword"),
                  QF_FIELD(CPEListenPort, "CPEListenPort"),
                  QF_FIELD(CPERegisterID, "CPERegisterID"),
                  QF_FIELD(InformPeriodic, "InformPeriodic"))

QF_DOMAIN_XML_MAP(AlcatelSIPParamXml, "AlcatelSIPParam", QF_BASE_DOMAIN,
                  QF_FIELD(ServIpAddress, "ServIpAddress"),
                  QF_FIELD(ServPort, "ServPort"),
                  QF_FIELD(ServDomainName, "ServDomainName"),
                  QF_FIELD(PuID, "PuID"),
                  QF_FIELD(PuPW, "PuPW"))
// clang-format on

void registerCWMPSIPPlatformXml(DomainRegistrar& registrar)
{
    // In TR-069 the ACS is the managing server and the CPE is the device. Each side has its own
    // user name and password here, so the two pairs must not be swapped when fields are added or
    // renamed.
    QF_REGISTER_MAPPER(registrar, CWMPParam);
    QF_REGISTER_MAPPER(registrar, AlcatelSIPParam);
}
