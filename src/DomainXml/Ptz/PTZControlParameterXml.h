#pragma once
// XML mappers of the PTZ control settings: the PTZ link of one channel, and one PTZ
// position.

#include "Domain/Records/PtzRecords.h"
#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(PTZParamXml, PTZParam);
QF_DECLARE_DOMAIN_XML(PTZPointParamXml, PTZPointParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerPTZControlParameterXml(DomainRegistrar& registrar);
