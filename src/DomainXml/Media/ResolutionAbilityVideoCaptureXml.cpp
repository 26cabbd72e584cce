#include "DomainXml/Media/ResolutionAbilityVideoCaptureXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(VideoResolutionAbilityParamXml, "VideoResolutionAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(ResolutionId, "ResolutionId"),
                  QF_LIST(VideoResolutionAbilityParamItemList, "VideoResolutionAbilityParamItemList",
                          VideoResolutionAbilityParamItemXml))

// The height is "Height" here, unlike the encoder items' "Hight".
QF_DOMAIN_XML_MAP(VideoResolutionAbilityParamItemXml, "VideoResolutionAbilityParamItem", QF_BASE_DOMAIN,
                  QF_FIELD(VideoSystem, "VideoSystem"),
                  QF_FIELD(Name, "Name"),
                  QF_FIELD(Width, "Width"),
                  QF_FIELD(Height, "Height"),
                  QF_FIELD(SourceFrameRate, "SourceFrameRate"))

QF_DOMAIN_XML_MAP(VideoCaptureParamXml, "VideoCaptureParam", QF_BASE_DOMAIN,
                  QF_FIELD(CaptureId, "CaptureId"),
                  QF_FIELD(ResolutionId, "ResolutionId"),
                  QF_FIELD(Interlace, "Interlace"),
                  QF_FIELD(DeviceName, "DeviceName"),
                  QF_FIELD(VIPId, "VIPId"),
                  QF_FIELD(BufferNumber, "BufferNumber"))
// clang-format on

void registerResolutionAbilityVideoCaptureXml(DomainRegistrar&)
{
}
