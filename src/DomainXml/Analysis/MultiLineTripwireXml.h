#pragma once
// XML mappers of the multi-line tripwire rule: regions of two crossing lines, each with
// its trigger direction, and the rule's ability.

#include "Domain/Records/TripwireRuleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(MultiTripWireRegionParamXml, MultiTripWireRegionParam);
QF_DECLARE_DOMAIN_XML(MultiTripWireParamXml, MultiTripWireParam);
QF_DECLARE_DOMAIN_XML(MultiTripWireAbilityXml, MultiTripWireAbility);

void registerMultiLineTripwireXml(DomainRegistrar& registrar);
