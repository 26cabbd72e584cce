#pragma once
// Mapper of one kind of privacy masking with the colours it may be filled with.

#include "Domain/Records/AlarmServiceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(BlindTypeAbilityXml, BlindTypeAbility);

void registerVideoAbilityItemXml(DomainRegistrar& registrar);
