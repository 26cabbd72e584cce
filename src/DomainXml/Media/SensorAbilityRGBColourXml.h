#pragma once
// Mapper of a colour as three components, nested by the on-screen display settings and
// abilities.

#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(RGBColorXml, RGBColor);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerSensorAbilityRGBColourXml(DomainRegistrar& registrar);
