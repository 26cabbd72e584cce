#include "DomainXml/Network/DDNSXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// A missing provider reads as 0, not as the record's "no provider" (-1).
// clang-format off
QF_DOMAIN_XML_MAP(DDNSParamXml, "DDNSParam", QF_BASE_DOMAIN,
                  QF_FIELD(DDNSEnableFlag, "DDNSEnableFlag"),
                  QF_FIELD(DDNSProviderId, "DDNSProviderId"),
                  QF_FIELD(DDNSAccounts, "DDNSAccounts"),
                  QF_FIELD(DDNSDomainName, "DDNSDomainName"),
                  QF_FIELD(DDNSPassword, "DDNSPassword"),
                  QF_FIELD(DDNSNetworkCardName, "DDNSNetworkCardName"))

// Strict: the first attribute missing ends the reading with its line.
QF_DOMAIN_XML_MAP(DDNSProviderXml, "DDNSProvider", QF_BASE_DOMAIN,
                  QF_FIELD(ProviderId, "ProviderId", Required),
                  QF_FIELD(ProviderName, "ProviderName", Required),
                  QF_FIELD(HostName, "HostName", Required))

QF_DOMAIN_XML_MAP(DDNSInfoXml, "DDNSInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DDNSProviderId, "DDNSProviderId"),
                  QF_FIELD(DDNSHostName, "DDNSHostName"),
                  QF_FIELD(DDNSCommand, "DDNSCommand"))

// The texts are bounded: a longer one leaves the field as it was, and reading goes on.
QF_DOMAIN_XML_MAP(VelmorDDNSParamXml, "VelmorDDNSParam", QF_BASE_DOMAIN,
                  QF_FIELD(DDNSEnableFlag, "DDNSEnableFlag"),
                  QF_FIELD(DDNSDomainName, "DDNSDomainName"),
                  QF_FIELD(NetWorkCardName, "NetWorkCardName"))

QF_DOMAIN_XML_MAP(VelmorDDNSAbilityXml, "VelmorDDNSAbility", QF_BASE_DOMAIN,
                  QF_FIELD(IsSupportVelmorDDNS, "IsSupportVelmorDDNS"),
                  QF_FIELD(VelmorDDNSHostName, "VelmorDDNSHostName"))
// clang-format on

void registerDDNSXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, DDNSParam);
    QF_REGISTER_MAPPER(registrar, DDNSProvider);
    QF_REGISTER_MAPPER(registrar, DDNSInfo);
    QF_REGISTER_MAPPER(registrar, VelmorDDNSParam);
    QF_REGISTER_MAPPER(registrar, VelmorDDNSAbility);
}
