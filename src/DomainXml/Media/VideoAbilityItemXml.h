#pragma once
// Mapper of one kind of on-screen display overlay, listed by the display font ability.

#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(OSDTypeXml, OSDType);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerVideoAbilityItemXml(DomainRegistrar& registrar);
