#pragma once
// Mappers of the on-screen display parameters: one overlay text, the global display
// settings of a channel (the backup file's "OSD" item nests them), the printed time, one
// time format a device offers and the size of a mosaic.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(OSDInfoXml, OSDInfo);
QF_DECLARE_DOMAIN_XML(OSDGlobalParamXml, OSDGlobalParam);
QF_DECLARE_DOMAIN_XML(OSDPrintTimeXml, OSDPrintTime);
QF_DECLARE_DOMAIN_XML(OSDTimeFormatTypeXml, OSDTimeFormatType);
QF_DECLARE_DOMAIN_XML(MosaicParamXml, MosaicParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerOSDParameterXml(DomainRegistrar& registrar);
