#include "DomainXml/Media/VideoEncoderAbilityXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/RegionInterestXml.h"
#include "DomainXml/Media/VideoAbilityItemXml.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(VideoAbilityParamXml, "VideoAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_CHILD(ROIAbility, "ROIAbility", ROIAbilityXml),
                  QF_LIST(BaseStreamList, "BaseStreamList", BaseStreamXml),
                  QF_LIST(SVCStreamAbilityList, "SVCStreamAbilityList", SVCStreamAbilityXml))

// The total ability comes before the name in the element, after it in the record; the
// encoding levels are one attribute, "1,2,3".
QF_DOMAIN_XML_MAP(VideoEncoderAbilityParamXml, "VideoEncoderAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(EncoderType, "EncoderType"),
                  QF_FIELD(VideoEncodeTotleAbility, "VideoEncodeTotleAbility"),
                  QF_FIELD(EncoderName, "EncoderName"),
                  QF_JOINED_INTS(EncodeLevelList, "EncodeLevelList"),
                  QF_LIST(VideoEncoderParamItemList, "VideoEncoderParamItemList", VideoEncoderParamItemXml))

// The item list's element bears the item's own name, without "List".
QF_DOMAIN_XML_MAP(VideoEncoderParamXml, "VideoEncoderParam", QF_BASE_DOMAIN,
                  QF_FIELD(VideoEncoderType, "VideoEncoderType"),
                  QF_FIELD(EncodeTypeName, "EncodeTypeName"),
                  QF_JOINED_INTS(EncodeLevelList, "EncodeLevelList"),
                  QF_LIST(VideoEncoderParamItem, "VideoEncoderParamItem", VideoEncoderParamItemXml))

// "BitRateTypeList" is one text, carried as it stands.
QF_DOMAIN_XML_MAP(VideoEncoderParamItemXml, "VideoEncoderParamItem", QF_BASE_DOMAIN,
                  QF_FIELD(ResolutionId, "ResolutionId"),
                  QF_FIELD(Name, "Name"),
                  QF_FIELD(Width, "Width"),
                  QF_FIELD(Hight, "Hight"),
                  QF_FIELD(MaxFrameRate, "MaxFrameRate"),
                  QF_FIELD(MinFrameRate, "MinFrameRate"),
                  QF_FIELD(BitRateTypeList, "BitRateTypeList"),
                  QF_FIELD(MaxBitRate, "MaxBitRate"),
                  QF_FIELD(MinBitRate, "MinBitRate"),
                  QF_FIELD(MaxQuality, "MaxQuality"),
                  QF_FIELD(MinQuality, "MinQuality"),
                  QF_FIELD(MaxIFrameInterval, "MaxIFrameInterval"),
                  QF_FIELD(MinIFrameInterval, "MinIFrameInterval"))

// "ResolutionId" is a text here.
QF_DOMAIN_XML_MAP(StreamEncodeAbilityItemXml, "StreamEncodeAbilityItem", QF_BASE_DOMAIN,
                  QF_FIELD(VideoEncoderType, "VideoEncoderType"),
                  QF_FIELD(ResolutionId, "ResolutionId"))

QF_DOMAIN_XML_MAP(SVCStreamAbilityXml, "SVCStreamAbility", QF_BASE_DOMAIN,
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(SourceStreamId, "SourceStreamId"),
                  QF_FIELD(Divisor, "Divisor"))
// clang-format on

void registerVideoEncoderAbilityXml(DomainRegistrar&)
{
}
