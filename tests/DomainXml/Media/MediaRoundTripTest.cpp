// The generic round trip over every video, audio and stream mapper: those that the
// family registers, by type number, and those that only the mappers nesting their
// records reach, through their element forms.

#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/Media/AVAbilityUserVideoParameterXml.h"
#include "DomainXml/Media/AudioAbilityAVAbilityXml.h"
#include "DomainXml/Media/AudioAbilityXml.h"
#include "DomainXml/Media/AudioParameterXml.h"
#include "DomainXml/Media/AudioProcessingXml.h"
#include "DomainXml/Media/AudioVideoAbilityConfigurationXml.h"
#include "DomainXml/Media/EncodingQualityImageFormatXml.h"
#include "DomainXml/Media/IRPowerXml.h"
#include "DomainXml/Media/RegionInterestXml.h"
#include "DomainXml/Media/ResolutionAbilityVideoCaptureXml.h"
#include "DomainXml/Media/ResolutionXml.h"
#include "DomainXml/Media/SVCStreamROIXml.h"
#include "DomainXml/Media/ScanRegisterXml.h"
#include "DomainXml/Media/SensorAbilityRGBColourXml.h"
#include "DomainXml/Media/StreamXml.h"
#include "DomainXml/Media/TalkLoudhailerXml.h"
#include "DomainXml/Media/ToneArmXml.h"
#include "DomainXml/Media/VideoAbilityItemXml.h"
#include "DomainXml/Media/VideoEncoderAbilityXml.h"
#include "DomainXml/Media/VideoEncodingParameterXml.h"
#include "DomainXml/Media/VideoStreamRequestXml.h"
#include "DomainXml/Media/VideoSystemAbilityChannelStatisticXml.h"
#include "DomainXml/Media/VideoSystemStreamConfigurationXml.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

namespace {

// Pointers to the functions that register the mappers of one topic each. The array takes its size
// from the entries, so a new topic needs only its function added here, plus its mappers in the
// expected total below.
void (*const kMediaTopics[])(DomainRegistrar&) = {
    registerAudioProcessingXml, registerAudioVideoAbilityConfigurationXml, registerVideoAbilityItemXml,
    registerSVCStreamROIXml, registerToneArmXml, registerVideoSystemStreamConfigurationXml,
    registerVideoEncodingParameterXml, registerVideoStreamRequestXml, registerVideoSystemAbilityChannelStatisticXml,
    registerAVAbilityUserVideoParameterXml, registerAudioAbilityAVAbilityXml, registerSensorAbilityRGBColourXml,
    registerVideoEncoderAbilityXml, registerResolutionAbilityVideoCaptureXml, registerRegionInterestXml,
    registerAudioParameterXml, registerAudioAbilityXml, registerTalkLoudhailerXml, registerStreamXml,
    registerEncodingQualityImageFormatXml, registerResolutionXml, registerIRPowerXml, registerScanRegisterXml};

} // namespace

// Walks the topics one at a time, round-trips the mappers that each registers, and adds up how
// many there were. Working from the registration means that a mapper added to a listed topic is
// covered without being named here.
TEST(MediaRoundTripTest, RegisteredMappers)
{
    // Sums over all topics, and is compared only after the loop.
    std::size_t mappers = 0;
    for (auto registerTopic : kMediaTopics) {
        // Counted separately from the round trip, because a topic that registered nothing would
        // have no differences to report and would pass unnoticed.
        mappers += mapperTypesOf(registerTopic).size();
        expectNoDifferences(roundTripFamily(registerTopic));
    }
    // An exact number, so a mapper that drops out of its registration fails the test even if all
    // the others still round-trip. Registering or removing a mapper in a listed topic means
    // changing it.
    EXPECT_EQ(mappers, 56u);  // every mapper of the family whose record has an entry
    // Those that stand with the records that the command bodies nest.
    for (int number : {VideoEncodeQuality::kDomainType, VideoResolution::kDomainType, ImageFormat::kDomainType,
                       VideoChannelStatistic::kDomainType, AudioInfo::kDomainType})
        expectNoDifferences(roundTripType(number));
}

// Covers the mappers that a walk over the registration would not meet. Each is named by its type
// together with the element name to use. Nothing counts this list, so a new mapper of this kind is
// tested here only once a line is added for it.
TEST(MediaRoundTripTest, NestedOnlyMappers)
{
    expectNoDifferences(roundTripMapper<AVAbilityXml>("AVAbility"));
    expectNoDifferences(roundTripMapper<UserVideoParamXml>("UserVideoParam"));
    // This mapper and the five after it are the ones that the AudioAbilityAVAbilityXml tests check
    // as nested only. If one of them were registered, both places would need a change.
    expectNoDifferences(roundTripMapper<AudioProcessParamXml>("AudioProcessParam"));
    expectNoDifferences(roundTripMapper<AudioInTypeAbilityXml>("AudioInTypeAbility"));
    expectNoDifferences(roundTripMapper<AudioOutTypeAbilityXml>("AudioOutTypeAbility"));
    expectNoDifferences(roundTripMapper<AudioInterphoneConfigureXml>("AudioInterphoneConfigure"));
    expectNoDifferences(roundTripMapper<AudioEncodeTypeParamXml>("AudioEncodeTypeParam"));
    expectNoDifferences(roundTripMapper<AudioDecodeTypeParamXml>("AudioDecodeTypeParam"));
    // From here on come the video and stream records. The items of a nested list get their own
    // line beside the record, as with VideoEncoderParam and VideoEncoderParamItem, so that a
    // difference points to the mapper that causes it.
    expectNoDifferences(roundTripMapper<VideoAbilityParamXml>("VideoAbilityParam"));
    expectNoDifferences(roundTripMapper<VideoEncoderAbilityParamXml>("VideoEncoderAbilityParam"));
    expectNoDifferences(roundTripMapper<VideoEncoderParamXml>("VideoEncoderParam"));
    expectNoDifferences(roundTripMapper<VideoEncoderParamItemXml>("VideoEncoderParamItem"));
    expectNoDifferences(roundTripMapper<StreamEncodeAbilityItemXml>("StreamEncodeAbilityItem"));
    expectNoDifferences(roundTripMapper<SVCStreamAbilityXml>("SVCStreamAbility"));
    expectNoDifferences(roundTripMapper<VideoResolutionAbilityParamXml>("VideoResolutionAbilityParam"));
    expectNoDifferences(roundTripMapper<VideoResolutionAbilityParamItemXml>("VideoResolutionAbilityParamItem"));
    expectNoDifferences(roundTripMapper<VideoCaptureParamXml>("VideoCaptureParam"));
}
