#pragma once
// XML mappers of the multi-area loitering rule: polygon regions with a target-size
// filter, a time, two flags and a pair of limits, and the rule's ability.

#include "Domain/Records/LoiteringRuleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(MultiLoiterRegionParamXml, MultiLoiterRegionParam);
QF_DECLARE_DOMAIN_XML(MultiLoiterParamXml, MultiLoiterParam);
QF_DECLARE_DOMAIN_XML(MultiLoiterAbilityXml, MultiLoiterAbility);

void registerMultiAreaLoiteringXml(DomainRegistrar& registrar);
