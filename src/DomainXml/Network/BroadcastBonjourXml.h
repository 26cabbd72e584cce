#pragma once
// XML mappers of a device's broadcast and Bonjour service settings.

#include "Domain/Records/NetworkAccessRecords.h"
#include "Domain/Records/NetworkConfigRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(BroadcastParamXml, BroadcastParam);
QF_DECLARE_DOMAIN_XML(BonjourServiceParamXml, BonjourServiceParam);

void registerBroadcastBonjourXml(DomainRegistrar& registrar);
