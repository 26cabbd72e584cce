#pragma once
// Mappers of the recorder's channel access and view records.

#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(OSDUserParamXml, OSDUserParam);

void registerChannelAccessViewXml(DomainRegistrar& registrar);
