#pragma once
// Mapper of one address range of a device search.

#include "Domain/Records/DeviceIdentityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PeerscanParamXml, PeerscanParam);

void registerDeviceIdentityXml(DomainRegistrar& registrar);
