// The generic round trip over every mapper that the analysis family registers, and over
// the mappers that only their parents nest.

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/AnalysisLibraryInformationXml.h"
#include "DomainXml/Analysis/FisheyeAbilitiesXml.h"
#include "DomainXml/Analysis/FisheyeMountingDewarpingLayoutPresetsXml.h"
#include "DomainXml/Analysis/LineCrossingXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/Analysis/TripwireXml.h"
#include "DomainXml/MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

TEST(AnalysisMappersRoundTripTest, RegisteredMappers)
{
    for (auto family : {registerFisheyeAbilitiesXml, registerFisheyeMountingDewarpingLayoutPresetsXml,
                        registerAnalysisLibraryInformationXml, registerLineCrossingXml, registerTripwireXml})
        expectNoDifferences(roundTripFamily(family));
}

TEST(AnalysisMappersRoundTripTest, NestedMappers)
{
    expectNoDifferences(roundTripMapper<IntelligentEventXml>("IntelligentEvent"));
    expectNoDifferences(roundTripMapper<PixelToRealSizeXml>("PixelToRealSize"));
    expectNoDifferences(roundTripMapper<TripWireRegionParamXml>("TripWireRegionParam"));
}
