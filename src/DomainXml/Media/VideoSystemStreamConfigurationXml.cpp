/*
 * Maps a channel's video system, stream configuration and encoding abilities, a channel and stream
 * pair, and a set of display flags to XML elements. The video system and the ability items are
 * nested through mappers from the two other Media headers; the remaining records are flat. The
 * register function enters the five outer records in the registrar.
 */
#include "DomainXml/Media/VideoSystemStreamConfigurationXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/VideoAbilityItemXml.h"
#include "DomainXml/Media/VideoEncoderAbilityXml.h"

using namespace domain_xml;

// The video system is replaced only by a child that is there and reads.
// clang-format off
QF_DOMAIN_XML_MAP(CameraVideoSystemXml, "CameraVideoSystem", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_CHILD(VideoSystemParam, "VideoSystemParam", VideoSystemParamXml))

// The frame rate is the one real number: "%lf".
QF_DOMAIN_XML_MAP(StreamConfigureXml, "StreamConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(StreamName, "StreamName"),
                  QF_FIELD(VideoWidth, "VideoWidth"),
                  QF_FIELD(VideoHeight, "VideoHeight"),
                  QF_FIELD(FrameRate, "FrameRate"),
                  QF_FIELD(BitRateType, "BitRateType"),
                  QF_FIELD(BitRate, "BitRate"),
                  QF_FIELD(Quality, "Quality"),
                  QF_FIELD(IFrameInterval, "IFrameInterval"),
                  QF_FIELD(IFrameIntervalUnit, "IFrameIntervalUnit"),
                  QF_FIELD(VideoEncoderType, "VideoEncoderType"),
                  QF_FIELD(VideoEncodeLevel, "VideoEncodeLevel"),
                  QF_FIELD(AudioEncoderType, "AudioEncoderType"),
                  QF_FIELD(ResolutionId, "ResolutionId"))

QF_DOMAIN_XML_MAP(StreamEncodeAbilityXml, "StreamEncodeAbility", QF_BASE_DOMAIN,
                  QF_FIELD(StreamId, "StreamId"),
                  QF_LIST(StreamEncodeAbilityItemList, "StreamEncodeAbilityItemList", StreamEncodeAbilityItemXml))

QF_DOMAIN_XML_MAP(StreamlInfoXml, "StreamlInfo", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(StreamId, "StreamId"))

QF_DOMAIN_XML_MAP(SpecialCustomXml, "SpecialCustom", QF_BASE_DOMAIN,
                  QF_FIELD(DispalyInfoShowFlag, "DispalyInfoShowFlag"),
                  QF_FIELD(StreamNameShowFlag, "StreamNameShowFlag"),
                  QF_FIELD(EncodeTypeShowFlag, "EncodeTypeShowFlag"),
                  QF_FIELD(ResolutionNameShowFlag, "ResolutionNameShowFlag"),
                  QF_FIELD(FrameRateShowFlag, "FrameRateShowFlag"),
                  QF_FIELD(BitRateShowFlag, "BitRateShowFlag"))
// clang-format on

void registerVideoSystemStreamConfigurationXml(DomainRegistrar& registrar)
{
    // The child is a VideoSystemParam, an id with a frequency, and not the VideoSystem record that
    // has a name and a list of frequencies.
    QF_REGISTER_MAPPER(registrar, CameraVideoSystem);
    // Close to AVStreamParam but not interchangeable with it: width comes before height, there is
    // no ChannelId, and ResolutionId is added at the end.
    QF_REGISTER_MAPPER(registrar, StreamConfigure);
    // StreamEncodeAbilityItem has no entry of its own, as registerVideoEncoderAbilityXml registers
    // nothing.
    QF_REGISTER_MAPPER(registrar, StreamEncodeAbility);
    QF_REGISTER_MAPPER(registrar, StreamlInfo);
    // "DispalyInfoShowFlag" is spelt alike in the record and the element; changing the quoted name
    // would change the XML.
    QF_REGISTER_MAPPER(registrar, SpecialCustom);
}
