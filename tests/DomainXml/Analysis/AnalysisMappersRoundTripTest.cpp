// The generic round trip over every mapper that the analysis family registers, and over
// the mappers that only their parents nest.

#include "DomainXml/Analysis/AbnormalSpeedXml.h"
#include "DomainXml/Analysis/AdvancedSceneParametersXml.h"
#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/AnalysisLibraryInformationXml.h"
#include "DomainXml/Analysis/CameraTamperBadSignalXml.h"
#include "DomainXml/Analysis/FisheyeAbilitiesXml.h"
#include "DomainXml/Analysis/FisheyeMountingDewarpingLayoutPresetsXml.h"
#include "DomainXml/Analysis/LineCrossingXml.h"
#include "DomainXml/Analysis/LoiteringXml.h"
#include "DomainXml/Analysis/MultiAreaLoiteringXml.h"
#include "DomainXml/Analysis/MultiLineTripwireXml.h"
#include "DomainXml/Analysis/ObjectMovedObjectLeftNoParkingXml.h"
#include "DomainXml/Analysis/PeopleCountingQueriesXml.h"
#include "DomainXml/Analysis/PeopleCountingXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/Analysis/TripwireXml.h"
#include "DomainXml/Analysis/WrongWayMovementXml.h"
#include "DomainXml/MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

TEST(AnalysisMappersRoundTripTest, RegisteredMappers)
{
    for (auto family : {registerFisheyeAbilitiesXml, registerFisheyeMountingDewarpingLayoutPresetsXml,
                        registerAnalysisLibraryInformationXml, registerLineCrossingXml, registerTripwireXml,
                        registerObjectMovedObjectLeftNoParkingXml, registerMultiLineTripwireXml,
                        registerMultiAreaLoiteringXml, registerLoiteringXml, registerWrongWayMovementXml,
                        registerAbnormalSpeedXml, registerAdvancedSceneParametersXml, registerPeopleCountingXml,
                        registerPeopleCountingQueriesXml, registerCameraTamperBadSignalXml})
        expectNoDifferences(roundTripFamily(family));
}

TEST(AnalysisMappersRoundTripTest, NestedMappers)
{
    expectNoDifferences(roundTripMapper<IntelligentEventXml>("IntelligentEvent"));
    expectNoDifferences(roundTripMapper<PixelToRealSizeXml>("PixelToRealSize"));
    expectNoDifferences(roundTripMapper<TripWireRegionParamXml>("TripWireRegionParam"));
    expectNoDifferences(roundTripMapper<ObjMovedRegionParamXml>("ObjMovedRegionParam"));
    expectNoDifferences(roundTripMapper<ObjLeftRegionParamXml>("ObjLeftRegionParam"));
    expectNoDifferences(roundTripMapper<NoParkingRegionParamXml>("NoParkingRegionParam"));
    expectNoDifferences(roundTripMapper<MultiTripWireRegionParamXml>("MultiTripWireRegionParam"));
    expectNoDifferences(roundTripMapper<MultiLoiterRegionParamXml>("MultiLoiterRegionParam"));
    expectNoDifferences(roundTripMapper<LoiterRegionParamXml>("LoiterRegionParam"));
    expectNoDifferences(roundTripMapper<ConverseRegionParamXml>("ConverseRegionParam"));
    expectNoDifferences(roundTripMapper<AbnormalSpeedRegionParamXml>("AbnormalSpeedRegionParam"));
    expectNoDifferences(roundTripMapper<HCNTRegionParamXml>("HCNTRegionParam"));
    expectNoDifferences(roundTripMapper<HCNTItemXml>("HCNTItem"));
}
