#include "DomainXml/Records/VideoParamsXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(VideoEncodeQualityXml, "VideoEncodeQuality", QF_BASE_DOMAIN,
                  QF_FIELD(VideoSystem, "VideoSystem"),
                  QF_FIELD(FrameRate, "FrameRate"),
                  QF_FIELD(ImageFormatId, "ImageFormatId"),
                  QF_FIELD(BitRateType, "BitRateType"),
                  QF_FIELD(BitRate, "BitRate"),
                  QF_FIELD(Quant, "Quant"),
                  QF_FIELD(IFrameInterval, "IFrameInterval"),
                  QF_FIELD(EncodeType, "EncodeType"),
                  QF_FIELD(Quality, "Quality"),
                  QF_FIELD(CodingFlag, "CodingFlag"))

QF_DOMAIN_XML_MAP(ImageFormatXml, "ImageFormat", QF_BASE_DOMAIN,
                  QF_FIELD(ImageFormatId, "ImageFormatId"),
                  QF_FIELD(ImageFormatName, "ImageFormatName"))

QF_DOMAIN_XML_MAP(VideoResolutionXml, "VideoResolution", QF_BASE_DOMAIN,
                  QF_FIELD(VideoHeight, "VideoHeight"),
                  QF_FIELD(VideoWidth, "VideoWidth"),
                  QF_FIELD(ResolutionName, "ResolutionName"))
// clang-format on
