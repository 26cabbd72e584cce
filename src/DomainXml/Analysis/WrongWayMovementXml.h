#pragma once
// XML mappers of the wrong-way movement rule ("Converse"): polygon regions with target
// filters and a real angle, and the rule's ability with its real range.

#include "Domain/Records/SpeedDirectionRuleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ConverseRegionParamXml, ConverseRegionParam);
QF_DECLARE_DOMAIN_XML(ConverseParamXml, ConverseParam);
QF_DECLARE_DOMAIN_XML(ConverseAbilityXml, ConverseAbility);

void registerWrongWayMovementXml(DomainRegistrar& registrar);
