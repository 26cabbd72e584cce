#pragma once
// Mappers of the geometry and colour records, of an on-screen display canvas and of the
// on-screen display of a whole device, and of the cash-register overlay.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "Domain/Records/RoiAreaColourRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AreaParamXml, AreaParam);
QF_DECLARE_DOMAIN_XML(ColorParamXml, ColorParam);
QF_DECLARE_DOMAIN_XML(CanvasProperXml, CanvasProper);
QF_DECLARE_DOMAIN_XML(DeviceOSDInfoXml, DeviceOSDInfo);
QF_DECLARE_DOMAIN_XML(CashRegistersParamXml, CashRegistersParam);

void registerOSDCanvasXml(DomainRegistrar& registrar);
