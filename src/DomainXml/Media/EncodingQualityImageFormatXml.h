#pragma once
// Mappers of a camera's encoding quality and of image formats. ImageFormatXml stands
// with the records that the command bodies nest (DomainXml/Records/VideoParamsXml.h).

#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/VideoParamsXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(EncodeQualityXml, EncodeQuality);
QF_DECLARE_DOMAIN_XML(DeviceVideoEncodeQualityXml, DeviceVideoEncodeQuality);
QF_DECLARE_DOMAIN_XML(DeviceImageFormatXml, DeviceImageFormat);

void registerEncodingQualityImageFormatXml(DomainRegistrar& registrar);
