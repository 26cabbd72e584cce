/*
 * Maps a channel's stream settings, the device record that lists them, a multicast address and a
 * bit-rate type to XML elements. AVStreamParamXml does most of the work: the device list uses it
 * for its items, and the answer to a video stream request nests it as a child. A field added to or
 * renamed in its map therefore changes all of these elements together.
 */
#include "DomainXml/Media/StreamXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// Height comes before width, in the record as in the element.
// clang-format off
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

// The port is a full 32-bit number here.
QF_DOMAIN_XML_MAP(AVStreamMulticastAddrXml, "AVStreamMulticastAddr", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(MulticastIP, "MulticastIP"),
                  QF_FIELD(MulticastPort, "MulticastPort"))

QF_DOMAIN_XML_MAP(DeviceAVStreamParamXml, "DeviceAVStreamParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_LIST(AVStreamParamList, "AVStreamParamList", AVStreamParamXml))

QF_DOMAIN_XML_MAP(BitrateTypeXml, "BitrateType", QF_BASE_DOMAIN,
                  QF_FIELD(BitrateTypeId, "BitrateTypeId"),
                  QF_FIELD(BitrateTypeName, "BitrateTypeName"))
// clang-format on

void registerStreamXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AVStreamParam);
    // The address names its device and channel but no stream, so it can't tell two streams of one
    // channel apart.
    QF_REGISTER_MAPPER(registrar, AVStreamMulticastAddr);
    // The device is given once for the whole list, while each item carries its own ChannelId and
    // StreamId.
    QF_REGISTER_MAPPER(registrar, DeviceAVStreamParam);
    QF_REGISTER_MAPPER(registrar, BitrateType);
}
