#pragma once
// Mappers of a recorder's display abilities.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VideoOutAbilityXml, VideoOutAbility);

void registerRecorderDisplayAbilityXml(DomainRegistrar& registrar);
