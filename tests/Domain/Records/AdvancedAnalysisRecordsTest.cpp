// Advanced analysis: factory rows, a settings record without an event part, and its
// calibration entries copied in order with their segments.

#include "Domain/Records/AdvancedAnalysisRecords.h"
#include "Domain/Records/AnalysisRecordCheck.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <type_traits>

using factory_rows::row;

// Each row pairs a record type with its number and its name. The number 2005 is also expected from
// a directly built AdvancedParam in the next test, so renumbering that record means changing both
// places.
TEST(AdvancedAnalysisRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<AdvancedAbility>(2004, "AdvancedAbility"),
        row<AdvancedParam>(2005, "AdvancedParam"),
    });
}

TEST(AdvancedAnalysisRecords, SettingsStartAtZeroWithoutAnEventPart)
{
    // Checked at compile time: once AdvancedParam derives from IntelligentEvent, this test no
    // longer builds at all.
    static_assert(!std::is_base_of<IntelligentEvent, AdvancedParam>::value, "AdvancedParam raises no event");
    // A const object without an initialiser compiles only if the class sets up its own members, so
    // a plain declaration is enough to read the starting values.
    const AdvancedParam settings;
    EXPECT_EQ(settings.getDomainType(), 2005);
    EXPECT_EQ(settings.getScene(), 0);
    EXPECT_EQ(settings.getHight(), 0);
    EXPECT_EQ(settings.getAngle(), 0.0f);
    EXPECT_EQ(settings.getFOV(), 0.0f);
    EXPECT_EQ(settings.getPeriodMotionTime(), 0);
    EXPECT_TRUE(settings.getPixelToRealSizeList().empty());
}

TEST(AdvancedAnalysisRecords, UnitTextsHoldNineCharacters)
{
    using analysis_check::expectTextLimit;
    // Setter and getter must name the same field, since the text put in through the first is
    // expected back through the second; 9 is the limit for all three units.
    expectTextLimit(&AdvancedAbility::setFOVUnit, &AdvancedAbility::getFOVUnit, 9);
    expectTextLimit(&AdvancedAbility::setRealSizeUnit, &AdvancedAbility::getRealSizeUnit, 9);
    expectTextLimit(&AdvancedAbility::setPeriodMotionTimeUnit, &AdvancedAbility::getPeriodMotionTimeUnit, 9);
}

TEST(AdvancedAnalysisRecords, CalibrationEntriesAreCopiedInOrder)
{
    // The two entries are given different values in different fields, so swapped or merged entries
    // show up below.
    PixelToRealSize first;
    first.setRealSize(100);
    LineCross firstSegment;
    firstSegment.setLineCrossStartY(10.0f);
    first.setSegment(firstSegment);
    PixelToRealSize second;
    second.setRealSize(250);
    second.setSegmentLayType(1);
    LineCross secondSegment;
    secondSegment.setLineCrossEndX(640.0f);
    second.setSegment(secondSegment);

    AdvancedParam settings;
    // 12.5 and 90.25 have exact binary forms, which is why the floats can be compared with
    // EXPECT_EQ instead of a tolerance.
    settings.setAngle(12.5f);
    settings.setFOV(90.25f);
    settings.setPixelToRealSizeList({first, second});
    const AdvancedParam copy(settings);
    // Emptying the source after the copy proves independence: a shared list would now have size 0
    // in the copy instead of 2.
    settings.setPixelToRealSizeList({});
    EXPECT_EQ(copy.getAngle(), 12.5f);
    EXPECT_EQ(copy.getFOV(), 90.25f);
    // ASSERT ends the test here on a wrong size, so the indexes 0 and 1 below never reach past the
    // end.
    ASSERT_EQ(copy.getPixelToRealSizeList().size(), 2u);
    EXPECT_EQ(copy.getPixelToRealSizeList()[0].getRealSize(), 100);
    EXPECT_EQ(copy.getPixelToRealSizeList()[0].getSegment().getLineCrossStartY(), 10.0f);
    EXPECT_EQ(copy.getPixelToRealSizeList()[1].getRealSize(), 250);
    EXPECT_EQ(copy.getPixelToRealSizeList()[1].getSegmentLayType(), 1);
    EXPECT_EQ(copy.getPixelToRealSizeList()[1].getSegment().getLineCrossEndX(), 640.0f);
    EXPECT_EQ(copy.getPixelToRealSizeList()[1].getDomainType(), 2035);
}
