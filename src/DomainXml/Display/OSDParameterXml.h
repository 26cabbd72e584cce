#pragma once
// Mappers of the on-screen display parameters: one overlay text, the global settings of a
// channel and the printed time.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(OSDInfoXml, OSDInfo);
QF_DECLARE_DOMAIN_XML(OSDGlobalParamXml, OSDGlobalParam);
QF_DECLARE_DOMAIN_XML(OSDPrintTimeXml, OSDPrintTime);

void registerOSDParameterXml(DomainRegistrar& registrar);
