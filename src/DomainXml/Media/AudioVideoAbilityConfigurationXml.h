#pragma once
// Mappers of the configuration records that wrap a device's lists of audio and video
// abilities, user video settings, encoder abilities and resolution abilities.

#include "Domain/Records/MediaAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AVAbilityConfigXml, AVAbilityConfig);
QF_DECLARE_DOMAIN_XML(UserVideoConfigXml, UserVideoConfig);
QF_DECLARE_DOMAIN_XML(VideoEncoderAbilityConfigXml, VideoEncoderAbilityConfig);
QF_DECLARE_DOMAIN_XML(VideoResolutionAbilityConfigXml, VideoResolutionAbilityConfig);

void registerAudioVideoAbilityConfigurationXml(DomainRegistrar& registrar);
