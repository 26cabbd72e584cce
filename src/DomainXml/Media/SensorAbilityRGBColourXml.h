#pragma once
// Mapper of a colour of three components.

#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(RGBColorXml, RGBColor);

void registerSensorAbilityRGBColourXml(DomainRegistrar& registrar);
