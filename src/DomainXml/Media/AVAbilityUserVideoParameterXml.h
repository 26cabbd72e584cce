#pragma once
// Mappers of a camera's audio and video abilities and of its user video parameters; both
// are reached only through the records that hold them.

#include "Domain/Records/MediaAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AVAbilityXml, AVAbility);
QF_DECLARE_DOMAIN_XML(UserVideoParamXml, UserVideoParam);

// Registers nothing: neither record has an entry of its own in the factories.
void registerAVAbilityUserVideoParameterXml(DomainRegistrar& registrar);
