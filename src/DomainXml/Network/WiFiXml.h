#pragma once
// XML mappers of a device's Wi-Fi records: client settings, interface addresses, a
// hotspot, the connection state and the ability.

#include "Domain/Records/WirelessRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(WifiParamXml, WifiParam);
QF_DECLARE_DOMAIN_XML(WifiNetworkParamXml, WifiNetworkParam);
QF_DECLARE_DOMAIN_XML(WifiHotspotParamXml, WifiHotspotParam);
QF_DECLARE_DOMAIN_XML(WifiStateParamXml, WifiStateParam);
QF_DECLARE_DOMAIN_XML(WifiAbilityParamXml, WifiAbilityParam);

void registerWiFiXml(DomainRegistrar& registrar);
