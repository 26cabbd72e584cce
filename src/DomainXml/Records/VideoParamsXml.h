#pragma once
// XML mappers of the records in Domain/Records/VideoParams.h.

#include "Domain/Records/VideoParams.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(VideoEncodeQualityXml, VideoEncodeQuality);
QF_DECLARE_DOMAIN_XML(ImageFormatXml, ImageFormat);
QF_DECLARE_DOMAIN_XML(VideoResolutionXml, VideoResolution);
