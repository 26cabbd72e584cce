#pragma once
// XML mappers of the PTZ control settings: the PTZ link of one channel.

#include "Domain/Records/PtzRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(PTZParamXml, PTZParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerPTZControlParameterXml(DomainRegistrar& registrar);
