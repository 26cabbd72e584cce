#pragma once
// XML mappers of the advanced scene settings of the analysis (no rule: no event part,
// no regions) with their pixel-to-real-size segments, and of their ability.

#include "Domain/Records/AdvancedAnalysisRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AdvancedParamXml, AdvancedParam);
QF_DECLARE_DOMAIN_XML(AdvancedAbilityXml, AdvancedAbility);

void registerAdvancedSceneParametersXml(DomainRegistrar& registrar);
