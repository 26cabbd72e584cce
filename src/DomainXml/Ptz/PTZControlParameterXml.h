#pragma once
// XML mappers of the PTZ control settings: the PTZ link of one channel.

#include "Domain/Records/PtzRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PTZParamXml, PTZParam);

void registerPTZControlParameterXml(DomainRegistrar& registrar);
