/*
 * Maps the network cards of a device to XML from several sides: the IP settings of one card, its
 * present state, what it can do, and the list of cards with their abilities. The list nests the
 * ability mapper, while the other records are flat. The settings, state and ability records each
 * carry a card number, by which a caller can match them.
 */
#include "DomainXml/Network/NetworkCardXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(NetworkParamXml, "NetworkParam", QF_BASE_DOMAIN,
                  QF_FIELD(NetworkCardId, "NetworkCardId"),
                  QF_FIELD(WorkingType, "WorkingType"),
                  QF_FIELD(AutoGetIpFlag, "AutoGetIpFlag"),
                  QF_FIELD(DhcpIp, "DhcpIp"),
                  QF_FIELD(LocalIp, "LocalIp"),
                  QF_FIELD(LocalSubnetMask, "LocalSubnetMask"),
                  QF_FIELD(Gateway, "Gateway"),
                  QF_FIELD(AutoGetDNSFlag, "AutoGetDNSFlag"),
                  QF_FIELD(PrimaryDNSIp, "PrimaryDNSIp"),
                  QF_FIELD(SpareDNSIp, "SpareDNSIp"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"))

QF_DOMAIN_XML_MAP(NetworkCardStatusXml, "NetworkCardStatus", QF_BASE_DOMAIN,
                  QF_FIELD(NetworkCardId, "NetworkCardId"),
                  QF_FIELD(ConnectStatus, "ConnectStatus"),
                  QF_FIELD(Speed, "Speed"),
                  QF_FIELD(IPConflictedFlag, "IPConflictedFlag"),
                  QF_FIELD(State, "State"))

// "NetWorkCard..." with a capital W, unlike the other two card elements.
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

// The card count and the list are independent: neither is checked against the other.
QF_DOMAIN_XML_MAP(NetworkAbilityXml, "NetworkAbility", QF_BASE_DOMAIN,
                  QF_FIELD(NetworkCardNum, "NetworkCardNum"),
                  QF_LIST(NetworkCardAbilityList, "NetworkCardAbilityList", NetworkCardAbilityXml))

QF_DOMAIN_XML_MAP(NetIdXml, "NetId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))
// clang-format on

void registerNetworkCardXml(DomainRegistrar& registrar)
{
    // The address and the DNS servers have separate automatic flags, so one can be automatic while
    // the other is set by hand. The map has no conditions: the manual addresses are carried
    // whatever the flags say.
    QF_REGISTER_MAPPER(registrar, NetworkParam);
    QF_REGISTER_MAPPER(registrar, NetworkCardStatus);
    // To match a card's ability with its settings or state, compare NetWorkCardId here with
    // NetworkCardId there; the spelling in each map is the one used in the XML.
    QF_REGISTER_MAPPER(registrar, NetworkCardAbility);
    // A NetworkCardNum of 2 beside three listed cards is read as it stands, so code that walks the
    // cards should go by the size of the list.
    QF_REGISTER_MAPPER(registrar, NetworkAbility);
    QF_REGISTER_MAPPER(registrar, NetId);
}
