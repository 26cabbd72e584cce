#pragma once
// XML mappers of the perimeter rule: polygon regions with a sensitivity, target filters
// and a detection grid, and the rule's ability.

#include "Domain/Records/PerimeterRuleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PerimeterRegionParamXml, PerimeterRegionParam);
QF_DECLARE_DOMAIN_XML(PerimeterParamXml, PerimeterParam);
QF_DECLARE_DOMAIN_XML(PerimeterAbilityXml, PerimeterAbility);

void registerPerimeterXml(DomainRegistrar& registrar);
