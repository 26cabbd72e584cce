#pragma once
// Mapper of what one sub-window of a recorder's display decodes.

#include "Domain/Records/SubWinDecodingAbility.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(SubWinDecodingAbilityXml, SubWinDecodingAbility);

void registerRecorderDisplayAbilityXml(DomainRegistrar& registrar);
