#pragma once
// Mappers of the privacy mask records.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(BlindAbilityConfigureXml, BlindAbilityConfigure);

void registerPrivacyMaskXml(DomainRegistrar& registrar);
