#pragma once
// XML mappers of the records in Domain/Records/RegistrationParams.h.

#include "Domain/Records/RegistrationParams.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(DeviceAccessParamXml, DeviceAccessParam);
QF_DECLARE_DOMAIN_XML(HeartbeatParamXml, HeartbeatParam);
