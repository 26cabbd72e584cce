#pragma once
// XML mappers of the PPPoE dial-up, MTU and UPnP settings.

#include "Domain/Records/NetworkConfigRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PPPoEParamXml, PPPoEParam);
QF_DECLARE_DOMAIN_XML(MTUParamXml, MTUParam);
QF_DECLARE_DOMAIN_XML(UpnpServiceParamXml, UpnpServiceParam);

void registerPPPoEMTUUPnPXml(DomainRegistrar& registrar);
