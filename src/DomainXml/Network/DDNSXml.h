#pragma once
// XML mappers of the dynamic DNS records: the device's DDNS client settings, a provider,
// a provider's command, and the maker's own DDNS service with the device's ability for it.

#include "Domain/Records/NetworkAccessRecords.h"
#include "Domain/Records/NetworkConfigRecords.h"
#include "Domain/Records/NetworkServiceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(DDNSParamXml, DDNSParam);
QF_DECLARE_DOMAIN_XML(DDNSProviderXml, DDNSProvider);
QF_DECLARE_DOMAIN_XML(DDNSInfoXml, DDNSInfo);
QF_DECLARE_DOMAIN_XML(VelmorDDNSParamXml, VelmorDDNSParam);
QF_DECLARE_DOMAIN_XML(VelmorDDNSAbilityXml, VelmorDDNSAbility);

void registerDDNSXml(DomainRegistrar& registrar);
