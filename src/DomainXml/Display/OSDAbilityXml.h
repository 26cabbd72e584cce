#pragma once
// Mappers of what a device's on-screen display can do: the whole ability, its fonts and
// its time formats.

#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(OSDAbilityXml, OSDAbility);
QF_DECLARE_DOMAIN_XML(OSDFontAbilityXml, OSDFontAbility);
QF_DECLARE_DOMAIN_XML(OSDFormatAbilityXml, OSDFormatAbility);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerOSDAbilityXml(DomainRegistrar& registrar);
