/*
 * Defines how five flat Wi-Fi records are written to and read from XML, and adds their mappers to
 * a registrar. None of the records nests another, so each table can be changed without touching
 * the other four. Members that occur in several records, such as SSID or SignalQuality, are mapped
 * separately in each table.
 */
#include "DomainXml/Network/WiFiXml.h"

#include "DomainXml/DomainRegistrar.h"

// The client settings know one DNS server ("DNS"), the interface settings two.
// clang-format off
QF_DOMAIN_XML_MAP(WifiParamXml, "WifiParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(SSID, "SSID"),
                  QF_FIELD(Password, "Password"),
                  QF_FIELD(UseDynamicIPFlag, "UseDynamicIPFlag"),
                  QF_FIELD(StaticIP, "StaticIP"),
                  QF_FIELD(SubnetMask, "SubnetMask"),
                  QF_FIELD(Gateway, "Gateway"),
                  QF_FIELD(DNS, "DNS"))

QF_DOMAIN_XML_MAP(WifiNetworkParamXml, "WifiNetworkParam", QF_BASE_DOMAIN,
                  QF_FIELD(IP, "IP"),
                  QF_FIELD(SubnetMask, "SubnetMask"),
                  QF_FIELD(Gateway, "Gateway"),
                  QF_FIELD(PrimaryDNS, "PrimaryDNS"),
                  QF_FIELD(SpareDNS, "SpareDNS"))

QF_DOMAIN_XML_MAP(WifiHotspotParamXml, "WifiHotspotParam", QF_BASE_DOMAIN,
                  QF_FIELD(SSID, "SSID"),
                  QF_FIELD(EncryptionType, "EncryptionType"),
                  QF_FIELD(SignalQuality, "SignalQuality"))

QF_DOMAIN_XML_MAP(WifiStateParamXml, "WifiStateParam", QF_BASE_DOMAIN,
                  QF_FIELD(ConnectState, "ConnectState"),
                  QF_FIELD(SignalQuality, "SignalQuality"))

QF_DOMAIN_XML_MAP(WifiAbilityParamXml, "WifiAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag"),
                  QF_FIELD(WifiDeviceName, "WifiDeviceName"))
// clang-format on

void registerWiFiXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, WifiParam);
    // Its address is "IP", while the client settings above call theirs "StaticIP"; the two tables
    // are not interchangeable although SubnetMask and Gateway match.
    QF_REGISTER_MAPPER(registrar, WifiNetworkParam);
    QF_REGISTER_MAPPER(registrar, WifiHotspotParam);
    // Shares SignalQuality with the hotspot record but has no SSID, so the element alone does not
    // tell which network the state belongs to.
    QF_REGISTER_MAPPER(registrar, WifiStateParam);
    QF_REGISTER_MAPPER(registrar, WifiAbilityParam);
}
