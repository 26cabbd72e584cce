#pragma once
// Mappers of how a video stream is encoded and pictured. VideoEncodeQualityXml and
// VideoResolutionXml stand with the records that the command bodies nest
// (DomainXml/Records/VideoParamsXml.h).

#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/VideoParamsXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VideoQualityXml, VideoQuality);
QF_DECLARE_DOMAIN_XML(VideoInfoXml, VideoInfo);

void registerVideoEncodingParameterXml(DomainRegistrar& registrar);
