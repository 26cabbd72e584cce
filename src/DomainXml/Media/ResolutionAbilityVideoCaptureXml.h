#pragma once
// Mappers of a resolution's abilities per video system and of a video capture setting.
// Each is reached only through the records that hold it.

#include "Domain/Records/MediaAbilityRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "Domain/Records/VideoAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VideoResolutionAbilityParamXml, VideoResolutionAbilityParam);
QF_DECLARE_DOMAIN_XML(VideoResolutionAbilityParamItemXml, VideoResolutionAbilityParamItem);
QF_DECLARE_DOMAIN_XML(VideoCaptureParamXml, VideoCaptureParam);

// Registers nothing: none of these records has an entry of its own in the factories.
void registerResolutionAbilityVideoCaptureXml(DomainRegistrar& registrar);
