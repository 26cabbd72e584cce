#pragma once
// Mappers of one kind of on-screen display overlay, listed by the display font ability, and
// of one kind of privacy masking with the colours it may be filled with.

#include "Domain/Records/AlarmServiceRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(OSDTypeXml, OSDType);
QF_DECLARE_DOMAIN_XML(BlindTypeAbilityXml, BlindTypeAbility);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerVideoAbilityItemXml(DomainRegistrar& registrar);
