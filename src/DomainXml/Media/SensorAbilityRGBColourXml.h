#pragma once
// Mappers of the image sensor ability and of an RGB colour.

#include "Domain/Records/DeviceIdentityRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(SensorAbilityXml, SensorAbility);
QF_DECLARE_DOMAIN_XML(RGBColorXml, RGBColor);

void registerSensorAbilityRGBColourXml(DomainRegistrar& registrar);
