#pragma once
// Mapper of the web ability of a recorder; it exists only inside the recorder's device
// ability, whose mapper builds this one for its child "WebAbility".

#include "Domain/Records/DeviceIdentityRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(WebAbilityXml, WebAbility);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerCapabilityWorkingModeMCULanguageXml(DomainRegistrar& registrar);
