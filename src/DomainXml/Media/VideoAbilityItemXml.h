#pragma once
// Mappers of small video records that others hold as members or list items: a video
// system setting, a base stream with its encoders, a region-of-interest level, an
// on-screen display type and a blind-area masking type.

#include "Domain/Records/AlarmServiceRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "Domain/Records/VideoAbilityRecords.h"
#include "Domain/Records/VideoEncoderParams.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VideoSystemParamXml, VideoSystemParam);
QF_DECLARE_DOMAIN_XML(BaseStreamXml, BaseStream);
QF_DECLARE_DOMAIN_XML(ROILevelQPXml, ROILevelQP);
QF_DECLARE_DOMAIN_XML(OSDTypeXml, OSDType);
QF_DECLARE_DOMAIN_XML(BlindTypeAbilityXml, BlindTypeAbility);

void registerVideoAbilityItemXml(DomainRegistrar& registrar);
