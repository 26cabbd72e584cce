#pragma once
// XML mappers of a recorder's layout ability.

#include "Domain/Records/LayoutMonitorRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(LayoutAbilityXml, LayoutAbility);

void registerDecodingAbilityDisplayXml(DomainRegistrar& registrar);
