#pragma once
// Mappers of a camera's video encoding abilities: per channel its region-of-interest
// ability, base streams and derived streams; per coding standard its name, encoding
// levels and the ranges at each resolution; the coding standards of a stream and the
// derivable SVC streams. Each is reached only through the records that hold it.

#include "Domain/Records/MediaAbilityRecords.h"
#include "Domain/Records/MediaParamRecords.h"
#include "Domain/Records/VideoAbilityRecords.h"
#include "Domain/Records/VideoEncoderParams.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VideoAbilityParamXml, VideoAbilityParam);
QF_DECLARE_DOMAIN_XML(VideoEncoderAbilityParamXml, VideoEncoderAbilityParam);
QF_DECLARE_DOMAIN_XML(VideoEncoderParamXml, VideoEncoderParam);
QF_DECLARE_DOMAIN_XML(VideoEncoderParamItemXml, VideoEncoderParamItem);
QF_DECLARE_DOMAIN_XML(StreamEncodeAbilityItemXml, StreamEncodeAbilityItem);
QF_DECLARE_DOMAIN_XML(SVCStreamAbilityXml, SVCStreamAbility);

// Registers nothing: none of these records has an entry of its own in the factories.
void registerVideoEncoderAbilityXml(DomainRegistrar& registrar);
