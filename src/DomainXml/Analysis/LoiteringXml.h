#pragma once
// XML mappers of the loitering rule: polygon regions with target filters, a minimum
// time and a path flag, and the rule's ability.

#include "Domain/Records/LoiteringRuleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(LoiterRegionParamXml, LoiterRegionParam);
QF_DECLARE_DOMAIN_XML(LoiterParamXml, LoiterParam);
QF_DECLARE_DOMAIN_XML(LoiterAbilityXml, LoiterAbility);

void registerLoiteringXml(DomainRegistrar& registrar);
