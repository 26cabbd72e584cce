#include "DomainXml/Media/StreamXml.h"

#include "DomainXml/DomainRegistrar.h"

// The height comes before the width.
QF_DOMAIN_XML_MAP(AVStreamParamXml, "AVStreamParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(StreamName, "StreamName"),
                  QF_FIELD(VideoHeight, "VideoHeight"),
                  QF_FIELD(VideoWidth, "VideoWidth"),
                  QF_FIELD(FrameRate, "FrameRate"),
                  QF_FIELD(BitRateType, "BitRateType"),
                  QF_FIELD(BitRate, "BitRate"),
                  QF_FIELD(Quality, "Quality"),
                  QF_FIELD(IFrameInterval, "IFrameInterval"),
                  QF_FIELD(IFrameIntervalUnit, "IFrameIntervalUnit"),
                  QF_FIELD(VideoEncoderType, "VideoEncoderType"),
                  QF_FIELD(VideoEncodeLevel, "VideoEncodeLevel"),
                  QF_FIELD(AudioEncoderType, "AudioEncoderType"))

void registerStreamXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AVStreamParam);
}
