#pragma once
// XML mappers of the abnormal speed rule: polygon regions with target filters and rate
// limits, and the rule's ability. The record factory names the ability's element
// "AbnormalSpeedAblity"; its list items are "AbnormalSpeedAbility" all the same.

#include "Domain/Records/SpeedDirectionRuleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AbnormalSpeedRegionParamXml, AbnormalSpeedRegionParam);
QF_DECLARE_DOMAIN_XML(AbnormalSpeedParamXml, AbnormalSpeedParam);
QF_DECLARE_DOMAIN_XML(AbnormalSpeedAbilityXml, AbnormalSpeedAbility);

void registerAbnormalSpeedXml(DomainRegistrar& registrar);
