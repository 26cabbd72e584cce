#pragma once
// Mappers of a video system with its frequencies and of a device's video abilities.
// VideoChannelStatisticXml stands with the device work state that nests it
// (DomainXml/Records/DeviceWorkStateXml.h).

#include "Domain/Records/StreamCameraRecords.h"
#include "Domain/Records/VideoAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/DeviceWorkStateXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VideoSystemXml, VideoSystem);
QF_DECLARE_DOMAIN_XML(VideoAbilityXml, VideoAbility);

void registerVideoSystemAbilityChannelStatisticXml(DomainRegistrar& registrar);
