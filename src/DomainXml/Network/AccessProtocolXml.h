#pragma once
// XML mappers of the access protocols a device offers and of the one configured.

#include "Domain/Records/NetworkAccessRecords.h"
#include "Domain/Records/NetworkConfigRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ProtocolInfoXml, ProtocolInfo);
QF_DECLARE_DOMAIN_XML(ProtocolTypeXml, ProtocolType);
QF_DECLARE_DOMAIN_XML(ProtocolConfigAbilityXml, ProtocolConfigAbility);
QF_DECLARE_DOMAIN_XML(ProtocolConfigParamItemXml, ProtocolConfigParamItem);
QF_DECLARE_DOMAIN_XML(ProtocolConfigParamXml, ProtocolConfigParam);
QF_DECLARE_DOMAIN_XML(ProtocolTypeInfoXml, ProtocolTypeInfo);
QF_DECLARE_DOMAIN_XML(ProtocolSecurityParamXml, ProtocolSecurityParam);

void registerAccessProtocolXml(DomainRegistrar& registrar);
