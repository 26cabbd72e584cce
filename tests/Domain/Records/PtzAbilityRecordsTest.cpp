// PTZ ability records: table rows (the scan ability under its versioned name, the speed
// list under its own), the members that exist only inside the ability record, and deep
// copies of the speed table.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/PtzAbilityRecords.h"

#include <memory>

using factory_rows::row;
using factory_rows::unlisted;
using factory_rows::withList;

// Checks the PTZ ability records by the names that create them, by the members the ability record
// holds and by copies of the speed table. Two rows also name a list: the scan ability has V2 in
// its record name but not in its list name, while the speed record has it the other way round. The
// next test asks the factory for the two names left out by that scheme. The last one follows three
// levels, from table to zoom steps to stages, through a copy.
TEST(PtzAbilityRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<PTZAbilityParam>(238, "PTZAbilityParam"),
        row<MaxOpticalMagnificationParam>(1875, "MaxOpticalMagnificationParam"),
        withList(row<PTZSpeedParam>(254, "PTZSpeedParam"), "PTZSpeedParamV2List"),
        row<PTZStageToSpeedParam>(255, "PTZStageToSpeedParam"),
        row<TraceAbilityParam>(358, "TraceAbilityParam"),
        row<TourAbilityParam>(357, "TourAbilityParam"),
        withList(row<ScanAbilityParam>(302, "ScanAbilityParamV2"), "ScanAbilityParamList"),
        row<BrushParam>(417, "BrushParam"),
        row<LightParam>(418, "LightParam"),
        row<PTZProtocol>(250, "PTZProtocol"),
    });
    factory_rows::expectUnlisted({
        unlisted<PTZOSDParam>(244, "PTZOSDParam"),
        unlisted<MagnifyPTSpeedParam>(1879, "MagnifyPTSpeedParam"),
        unlisted<PTSpeedTable>(1880, "PTSpeedTable"),
        unlisted<TiltAngleDisplayParam>(1881, "TiltAngleDisplayParam"),
        unlisted<VerticalMaxPositionParam>(1882, "VerticalMaxPositionParam"),
        unlisted<PresetPosAbilityParam>(1883, "PresetPosAbilityParam"),
        unlisted<GuardPosAbilityParam>(1884, "GuardPosAbilityParam"),
        unlisted<InfraredLampAbilityParam>(1885, "InfraredLampAbilityParam"),
        unlisted<DueNorthAbilityParam>(1886, "DueNorthAbilityParam"),
        unlisted<TimerAbilityParam>(1887, "TimerAbilityParam"),
        unlisted<ThreeDimensionalPositionAbilityParam>(1888, "ThreeDimensionalPositionAbilityParam"),
    });
}

TEST(PtzAbilityRecords, UnversionedNamesMakeNothing)
{
    // These are the names one would guess from the other rows. The registered ones are
    // ScanAbilityParamV2 and PTZSpeedParamV2List, so both guesses must give a null pointer.
    for (const char* name : {"ScanAbilityParam", "PTZSpeedParamList"}) {
        SCOPED_TRACE(name);
        // The unique_ptr takes ownership of the result, so a record made against expectation is
        // still deleted when the check fails.
        EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain(name)), nullptr);
    }
}

TEST(PtzAbilityRecords, AbilityHoldsEachMemberAsItsOwnRecord)
{
    const PTZAbilityParam ability;
    // The numbers are read while the table is being filled, so the loop below compares plain
    // integers. A member added to the ability record is covered only once it gets an entry here.
    const struct {
        const char* member;
        int number;
        int expected;
    } members[] = {
        {"MaxOpticalMagnificationParam", ability.getMaxOpticalMagnificationParam().getDomainType(), 1875},
        {"PTZSpeedParam", ability.getPTZSpeedParam().getDomainType(), 254},
        {"TraceAbilityParam", ability.getTraceAbilityParam().getDomainType(), 358},
        {"TourAbilityParam", ability.getTourAbilityParam().getDomainType(), 357},
        {"ScanAbilityParam", ability.getScanAbilityParam().getDomainType(), 302},
        {"PTSpeedTable", ability.getPTSpeedTable().getDomainType(), 1880},
        {"TiltAngleDisplayParam", ability.getTiltAngleDisplayParam().getDomainType(), 1881},
        {"VerticalMaxPositionParam", ability.getVerticalMaxPositionParam().getDomainType(), 1882},
        {"PresetPosAbilityParam", ability.getPresetPosAbilityParam().getDomainType(), 1883},
        {"GuardPosAbilityParam", ability.getGuardPosAbilityParam().getDomainType(), 1884},
        {"InfraredLampAbilityParam", ability.getInfraredLampAbilityParam().getDomainType(), 1885},
        {"DueNorthAbilityParam", ability.getDueNorthAbilityParam().getDomainType(), 1886},
        {"TimerAbilityParam", ability.getTimerAbilityParam().getDomainType(), 1887},
        {"ThreeDimensionalPositionAbilityParam", ability.getThreeDimensionalPositionAbilityParam().getDomainType(), 1888},
        {"BrushParam", ability.getBrushParam().getDomainType(), 417},
        {"LightParam", ability.getLightParam().getDomainType(), 418},
    };
    // The checks share one line of code, so the member name is added to the message to tell which
    // entry failed.
    for (const auto& m : members)
        EXPECT_EQ(m.number, m.expected) << m.member;
    EXPECT_FALSE(ability.getGuardPosAbilityParam().getEnable());
    // The two lists have no fixed member to report a number, so they are checked only for starting
    // empty.
    EXPECT_TRUE(ability.getPTZOSDParamList().empty());
    EXPECT_TRUE(ability.getPTZProtocolList().empty());
}

TEST(PtzAbilityRecords, SpeedTableCopiesEveryZoomStepWithItsStages)
{
    PTZStageToSpeedParam stage;
    stage.setStage(1);
    stage.setPanSpeed(40);
    MagnifyPTSpeedParam step;
    step.setMagnify(4);
    // The same stage and step are used twice, giving two steps of two stages each, so the loop
    // below can expect the same values from both steps.
    step.setPTZStageToSpeedParamList({stage, stage});
    PTSpeedTable table;
    table.setSpeedType(2);
    table.setMagnifyPTSpeedParamList({step, step});

    // The copy is not const, unlike in many other tests, because its step list is replaced further
    // down.
    PTSpeedTable copy(table);
    EXPECT_EQ(copy.getDomainType(), 1880);
    EXPECT_EQ(copy.getSpeedType(), 2);
    ASSERT_EQ(copy.getMagnifyPTSpeedParamList().size(), 2u);
    for (const MagnifyPTSpeedParam& copied : copy.getMagnifyPTSpeedParamList()) {
        EXPECT_EQ(copied.getDomainType(), 1879);
        EXPECT_EQ(copied.getMagnify(), 4);
        // Two stages are asserted before index 1 is read. The second one is checked because a copy
        // that carried over only the first stage would otherwise pass.
        ASSERT_EQ(copied.getPTZStageToSpeedParamList().size(), 2u);
        EXPECT_EQ(copied.getPTZStageToSpeedParamList()[1].getDomainType(), 255);
        EXPECT_EQ(copied.getPTZStageToSpeedParamList()[1].getPanSpeed(), 40);
    }

    // The copy owns its steps: changing it leaves the source as it was.
    MagnifyPTSpeedParam other;
    other.setMagnify(8);
    copy.setMagnifyPTSpeedParamList({other});
    // The copy now holds one step with magnification 8. The table must still have its two steps
    // with 4, which would fail if both records shared one list.
    ASSERT_EQ(table.getMagnifyPTSpeedParamList().size(), 2u);
    EXPECT_EQ(table.getMagnifyPTSpeedParamList()[0].getMagnify(), 4);
}
