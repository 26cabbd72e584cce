// The registration of the display and overlay mappers and the generic round trip over
// every one of them and over the mappers of other families that they nest.

#include "DomainXml/Alarm/AlarmEventTypeXml.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Device/CapabilityWorkingModeMCULanguageXml.h"
#include "DomainXml/Display/DecodingAbilityDisplayXml.h"
#include "DomainXml/Display/DisplayWindowChannelXml.h"
#include "DomainXml/Display/LiveViewLayoutXml.h"
#include "DomainXml/Display/MonitorXml.h"
#include "DomainXml/Display/OSDAbilityXml.h"
#include "DomainXml/Display/OSDParameterXml.h"
#include "DomainXml/Display/RecorderDisplayAbilityXml.h"
#include "DomainXml/Display/VideoOSDXml.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/Media/AudioParameterXml.h"
#include "DomainXml/Media/SensorAbilityRGBColourXml.h"
#include "DomainXml/Media/VideoAbilityItemXml.h"
#include "DomainXml/Network/NetworkCardXml.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

namespace {

void (*const kDisplayFamilies[])(DomainRegistrar&) = {
    registerVideoOSDXml,     registerOSDParameterXml, registerOSDAbilityXml,
    registerDisplayWindowChannelXml, registerMonitorXml,      registerRecorderDisplayAbilityXml,
};

// Mappers of other groups that the recording, storage and display mappers nest.
void (*const kNestedFamilies[])(DomainRegistrar&) = {
    registerLiveViewLayoutXml,       registerDecodingAbilityDisplayXml, registerAlarmEventTypeXml,
    registerAudioParameterXml,       registerSensorAbilityRGBColourXml, registerVideoAbilityItemXml,
    registerNetworkCardXml,
};

} // namespace

TEST(DisplayFamilyTest, EveryMapperIsRegistered)
{
    EXPECT_TRUE(DomainRegistry::instance().problems().empty());
    std::size_t count = 0;
    for (auto family : kDisplayFamilies)
        count += mapperTypesOf(family).size();
    EXPECT_EQ(count, 23u);
}

TEST(DisplayFamilyTest, RoundTrip)
{
    for (auto family : kDisplayFamilies)
        expectNoDifferences(roundTripFamily(family));
    for (auto family : kNestedFamilies)
        expectNoDifferences(roundTripFamily(family));
    expectNoDifferences(roundTripMapper<WebAbilityXml>("WebAbility"));
}
