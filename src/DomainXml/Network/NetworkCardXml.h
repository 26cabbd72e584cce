#pragma once
// XML mappers of a device's network cards: the IP settings and state of one card, what a
// card offers, the cards of a device, and a card number as a command parameter.

#include "Domain/Records/NetworkAccessRecords.h"
#include "Domain/Records/NetworkServiceRecords.h"
#include "Domain/Records/ValueRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(NetworkParamXml, NetworkParam);
QF_DECLARE_DOMAIN_XML(NetworkCardStatusXml, NetworkCardStatus);
QF_DECLARE_DOMAIN_XML(NetworkCardAbilityXml, NetworkCardAbility);
QF_DECLARE_DOMAIN_XML(NetworkAbilityXml, NetworkAbility);
QF_DECLARE_DOMAIN_XML(NetIdXml, NetId);

void registerNetworkCardXml(DomainRegistrar& registrar);
