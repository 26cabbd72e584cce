#include "DomainXml/Network/NetworkCardXml.h"

#include "DomainXml/DomainRegistrar.h"

// "NetWork" with a capital W in the first three names, as the devices spell them here.
QF_DOMAIN_XML_MAP(NetworkCardAbilityXml, "NetworkCardAbility", QF_BASE_DOMAIN,
                  QF_FIELD(NetWorkCardId, "NetWorkCardId"),
                  QF_FIELD(NetWorkCardType, "NetWorkCardType"),
                  QF_FIELD(NetWorkCardName, "NetWorkCardName"),
                  QF_FIELD(Description, "Description"),
                  QF_FIELD(SupportAlarm, "SupportAlarm"),
                  QF_FIELD(SupportIPConfigFlag, "SupportIPConfigFlag"),
                  QF_FIELD(SupportDHCPServerFlag, "SupportDHCPServerFlag"),
                  QF_FIELD(SupportDHCPClientFlag, "SupportDHCPClientFlag"),
                  QF_FIELD(SupportDNSConfigFlag, "SupportDNSConfigFlag"),
                  QF_FIELD(SupportPOEConfigFlag, "SupportPOEConfigFlag"))

// The card count and the length of the list are independent: neither is checked.
QF_DOMAIN_XML_MAP(NetworkAbilityXml, "NetworkAbility", QF_BASE_DOMAIN,
                  QF_FIELD(NetworkCardNum, "NetworkCardNum"),
                  QF_LIST(NetworkCardAbilityList, "NetworkCardAbilityList", NetworkCardAbilityXml))

void registerNetworkCardXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, NetworkCardAbility);
    QF_REGISTER_MAPPER(registrar, NetworkAbility);
}
