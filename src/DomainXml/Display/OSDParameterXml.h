#pragma once
// Mappers of the on-screen display parameter records.

#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(OSDInfoXml, OSDInfo);
QF_DECLARE_DOMAIN_XML(OSDGlobalParamXml, OSDGlobalParam);

void registerOSDParameterXml(DomainRegistrar& registrar);
