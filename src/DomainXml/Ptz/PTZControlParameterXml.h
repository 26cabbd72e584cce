#pragma once
// Mapper of one PTZ position.

#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PTZPointParamXml, PTZPointParam);

void registerPTZControlParameterXml(DomainRegistrar& registrar);
