#pragma once
// XML mappers of the device's CWMP (TR-069) settings and of its Alcatel SIP platform
// settings.

#include "Domain/Records/NetworkAccessRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(CWMPParamXml, CWMPParam);
QF_DECLARE_DOMAIN_XML(AlcatelSIPParamXml, AlcatelSIPParam);

void registerCWMPSIPPlatformXml(DomainRegistrar& registrar);
