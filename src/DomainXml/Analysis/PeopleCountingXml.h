#pragma once
// XML mappers of people counting: its settings with counting lines and its ability. The
// rule element carries no event part although the record has one, and the ability
// carries every capability as a plain attribute.

#include "Domain/Records/PeopleCountingRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(HCNTRegionParamXml, HCNTRegionParam);
QF_DECLARE_DOMAIN_XML(HCNTParamXml, HCNTParam);
QF_DECLARE_DOMAIN_XML(HCNTAbilityXml, HCNTAbility);

void registerPeopleCountingXml(DomainRegistrar& registrar);
