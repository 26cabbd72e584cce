#pragma once
// Mappers of the geometry and on-screen display canvas records.

#include "Domain/Records/OsdRecords.h"
#include "Domain/Records/RoiAreaColourRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AreaParamXml, AreaParam);
QF_DECLARE_DOMAIN_XML(CanvasProperXml, CanvasProper);

void registerOSDCanvasXml(DomainRegistrar& registrar);
