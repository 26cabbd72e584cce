#pragma once
// Mappers of what a device's network cards offer: one card's ability and the number of
// cards with the list of their abilities.

#include "Domain/Records/NetworkServiceRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(NetworkCardAbilityXml, NetworkCardAbility);
QF_DECLARE_DOMAIN_XML(NetworkAbilityXml, NetworkAbility);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerNetworkCardXml(DomainRegistrar& registrar);
