#pragma once
// Mappers of a channel's video system and of the configuration, encoding abilities and
// display switches of its streams.

#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(CameraVideoSystemXml, CameraVideoSystem);
QF_DECLARE_DOMAIN_XML(StreamConfigureXml, StreamConfigure);
QF_DECLARE_DOMAIN_XML(StreamEncodeAbilityXml, StreamEncodeAbility);
QF_DECLARE_DOMAIN_XML(StreamlInfoXml, StreamlInfo);
QF_DECLARE_DOMAIN_XML(SpecialCustomXml, SpecialCustom);

void registerVideoSystemStreamConfigurationXml(DomainRegistrar& registrar);
