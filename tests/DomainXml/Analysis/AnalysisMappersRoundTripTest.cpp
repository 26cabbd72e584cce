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
#include "DomainXml/Analysis/PerimeterXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/Analysis/TripwireXml.h"
#include "DomainXml/Analysis/WrongWayMovementXml.h"
#include "DomainXml/MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

namespace {

// A grid's "DataLength" only sizes the reader's work buffer: the record's length is that
// of the mask "Data" decodes to, and a grid without a mask sends none.
const char* const kGridLengthReason = "sizes the decoding of \"Data\" only; the length read is the decoded mask's";
// Each entry holds the element name of a mapper, the child and attribute that do not come back as
// sent, and the reason. The region has an entry of its own because NestedMappers also runs its
// mapper alone, under the name PerimeterRegionParam.
const std::vector<OneWay> kAnalysisOneWay = {
    {"PerimeterParam", "DetectionAreaV2@DataLength", kGridLengthReason},
    {"PerimeterRegionParam", "DetectionAreaV2@DataLength", kGridLengthReason},
};

} // namespace

// Runs whole families by their register functions. The list is kept by hand, so a new family is
// covered only once its function is added here.
TEST(AnalysisMappersRoundTripTest, RegisteredMappers)
{
    // The braced list deduces one function pointer type for the loop variable, so the register
    // functions must share a signature or this does not compile. The one-way table goes to each
    // family, though its entries concern the perimeter elements alone.
    for (auto family : {registerFisheyeAbilitiesXml, registerFisheyeMountingDewarpingLayoutPresetsXml,
                        registerAnalysisLibraryInformationXml, registerLineCrossingXml, registerTripwireXml,
                        registerObjectMovedObjectLeftNoParkingXml, registerMultiLineTripwireXml,
                        registerMultiAreaLoiteringXml, registerLoiteringXml, registerWrongWayMovementXml,
                        registerAbnormalSpeedXml, registerAdvancedSceneParametersXml, registerPeopleCountingXml,
                        registerPeopleCountingQueriesXml, registerCameraTamperBadSignalXml, registerPerimeterXml})
        expectNoDifferences(roundTripFamily(family, kAnalysisOneWay));
}

// These mappers are named by type, since only their parents use them and going through a register
// function would not exercise them on their own.
TEST(AnalysisMappersRoundTripTest, NestedMappers)
{
    // The text argument is the element name the mapper is run under. Without a table of one-way
    // attributes, no difference is declared as expected for that mapper.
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
    // The only nested mapper here that needs the table: its second entry matches this name and
    // excuses DataLength on DetectionAreaV2.
    expectNoDifferences(roundTripMapper<PerimeterRegionParamXml>("PerimeterRegionParam", kAnalysisOneWay));
}
