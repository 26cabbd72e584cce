#pragma once
// XML mappers of the fisheye ability tree: the support flag, the mount types, and the
// video modes with their dewarp modes. The readers require nothing and print nothing;
// the nested list fields take whatever their list readers produced.

#include "Domain/Records/FisheyeRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(FisheyeDewarpModeXml, FisheyeDewarpMode);
QF_DECLARE_DOMAIN_XML(FisheyeVideoAbilityXml, FisheyeVideoAbility);
QF_DECLARE_DOMAIN_XML(FisheyeMountAbilityXml, FisheyeMountAbility);
QF_DECLARE_DOMAIN_XML(FisheyeAbilityXml, FisheyeAbility);

void registerFisheyeAbilitiesXml(DomainRegistrar& registrar);
