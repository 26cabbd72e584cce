#pragma once
// Mappers of a resolution entry, of a camera source's video system and resolution, and
// of a source resolution ability.

#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ResolutionXml, Resolution);
QF_DECLARE_DOMAIN_XML(SourceResolutionXml, SourceResolution);
QF_DECLARE_DOMAIN_XML(SourceResolutionAbilityXml, SourceResolutionAbility);

void registerResolutionXml(DomainRegistrar& registrar);
