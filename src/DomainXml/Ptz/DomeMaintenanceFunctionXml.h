#pragma once
// Mappers of a PTZ dome's maintenance settings: brush and light switches, zoom,
// magnification and angles, the temperature check and the microcontroller self-check.

#include "Domain/Records/PtzAbilityRecords.h"
#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(BrushParamXml, BrushParam);
QF_DECLARE_DOMAIN_XML(LightParamXml, LightParam);
QF_DECLARE_DOMAIN_XML(ZMAParamXml, ZMAParam);
QF_DECLARE_DOMAIN_XML(TemperatureCheckParamXml, TemperatureCheckParam);
QF_DECLARE_DOMAIN_XML(MCUSelfCheckParamXml, MCUSelfCheckParam);

void registerDomeMaintenanceFunctionXml(DomainRegistrar& registrar);
