#pragma once
// XML mappers of the tripwire rule: its settings (the event part and a list of lines),
// one line with its filters, and the rule's ability.

#include "Domain/Records/TripwireRuleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(TripWireRegionParamXml, TripWireRegionParam);
QF_DECLARE_DOMAIN_XML(TripWireParamXml, TripWireParam);
QF_DECLARE_DOMAIN_XML(TripWireAbilityXml, TripWireAbility);

void registerTripwireXml(DomainRegistrar& registrar);
