#pragma once
// XML mappers of a fisheye camera's settings: the mount type, the chosen video and
// dewarp modes, the dewarp regions, the layout of video rectangles and the presets of
// the dewarped views. The readers require nothing and print nothing; a missing
// attribute reads as zero, and a missing list element empties its list.

#include "Domain/Records/FisheyeRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(FisheyeMountParamXml, FisheyeMountParam);
QF_DECLARE_DOMAIN_XML(FisheyeDewarpModeParamXml, FisheyeDewarpModeParam);
QF_DECLARE_DOMAIN_XML(RegionDewarpXml, RegionDewarp);
QF_DECLARE_DOMAIN_XML(FisheyeRegionDewarpXml, FisheyeRegionDewarp);
QF_DECLARE_DOMAIN_XML(VideoRectXml, VideoRect);
QF_DECLARE_DOMAIN_XML(FisheyeVideoLayoutXml, FisheyeVideoLayout);
QF_DECLARE_DOMAIN_XML(FisheyePTZPresetXml, FisheyePTZPreset);

void registerFisheyeMountingDewarpingLayoutPresetsXml(DomainRegistrar& registrar);
