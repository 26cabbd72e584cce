#pragma once
// XML mappers of the records in Domain/Records/RS485Device.h.

#include "Domain/Records/RS485Device.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(RS485DeviceXml, RS485Device);
