// Tripwire rules: factory rows, the unit texts of the abilities, and the two lines of a
// multi-tripwire region.

#include "Domain/Records/AnalysisRecordCheck.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/TripwireRuleRecords.h"

using factory_rows::row;
using factory_rows::unlisted;

// Ties the tripwire rules to their numbers, names and source types, checks the unit text limits,
// and follows lines through the regions that hold them. A single-line region is copied inside its
// rule's list, while a two-line region is copied and assigned directly. Distinct coordinates in
// each line make a swap or a shared line show up as a wrong number.
TEST(TripwireRuleRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<TripWireAbility>(2030, "TripWireAbility"),
        row<TripWireParam>(2031, "TripWireParam", [](const TripWireParam& p) { return p.getSourceType() == 9; }),
        row<MultiTripWireAbility>(2015, "MultiTripWireAbility"),
        row<MultiTripWireParam>(2016, "MultiTripWireParam",
                                [](const MultiTripWireParam& p) { return p.getSourceType() == 10; }),
    });
    factory_rows::expectUnlisted({
        unlisted<TripWireRegionParam>(2032, "TripWireRegionParam"),
        unlisted<MultiTripWireRegionParam>(2017, "MultiTripWireRegionParam"),
    });
}

TEST(TripwireRuleRecords, UnitTextsHoldNineCharacters)
{
    using analysis_check::expectTextLimit;
    expectTextLimit(&TripWireAbility::setMinTargetSizeUnit, &TripWireAbility::getMinTargetSizeUnit, 9);
    expectTextLimit(&MultiTripWireAbility::setTimeIntervalUnit, &MultiTripWireAbility::getTimeIntervalUnit, 9);
    expectTextLimit(&MultiTripWireAbility::setTargetTypeUnit, &MultiTripWireAbility::getTargetTypeUnit, 9);
}

TEST(TripwireRuleRecords, LinePairIsCopiedInOrder)
{
    // Start X and end Y get four different values, 1 to 4, so each later check identifies both the
    // line and the coordinate it came from.
    LineCross first;
    first.setLineCrossStartX(1.0f);
    first.setLineCrossEndY(2.0f);
    LineCross second;
    second.setLineCrossStartX(3.0f);
    second.setLineCrossEndY(4.0f);
    MultiTripWireRegionParam region;
    // Before any setter runs, both lines already exist as full records with their own type number
    // and zero coordinates; no null has to be handled.
    EXPECT_EQ(region.getLineCross1().getDomainType(), 165);
    EXPECT_EQ(region.getLineCross2().getLineCrossEndX(), 0.0f);
    region.setLineCross1(first);
    region.setLineCross2(second);
    region.setTriggerDirection2(1);

    MultiTripWireRegionParam copy(region);
    EXPECT_EQ(copy.getDomainType(), 2017);
    EXPECT_EQ(copy.getLineCross1().getLineCrossStartX(), 1.0f);
    EXPECT_EQ(copy.getLineCross2().getLineCrossStartX(), 3.0f);
    EXPECT_EQ(copy.getLineCross2().getLineCrossEndY(), 4.0f);
    EXPECT_EQ(copy.getTriggerDirection2(), 1);

    LineCross moved;
    moved.setLineCrossStartX(9.0f);
    // Replacing the second line of the copy must touch neither the source region, still 3, nor the
    // copy's own first line, still 1.
    copy.setLineCross2(moved);
    EXPECT_EQ(copy.getLineCross2().getLineCrossStartX(), 9.0f);
    EXPECT_EQ(region.getLineCross2().getLineCrossStartX(), 3.0f);
    EXPECT_EQ(copy.getLineCross1().getLineCrossStartX(), 1.0f);

    MultiTripWireRegionParam assigned;
    // Assignment is checked apart from the copy constructor, since a class can define the two
    // differently. The end Y values 2 and 4 were set before the copy and never changed in the
    // source.
    assigned = region;
    EXPECT_EQ(assigned.getLineCross1().getLineCrossEndY(), 2.0f);
    EXPECT_EQ(assigned.getLineCross2().getLineCrossEndY(), 4.0f);
}

TEST(TripwireRuleRecords, LineRegionCopiesItsLine)
{
    TripWireRegionParam region;
    region.setIsBidirection(true);
    region.setTriggerDirection(2);
    LineCross line;
    line.setLineCrossEndX(0.75f);
    region.setTripWireLine(line);
    TripWireParam rule;
    // The braces build a new list with a copy of the region, so the line is copied once into the
    // list and again with the rule.
    rule.setTripWireRegionParamList({region});
    const TripWireParam copy(rule);
    ASSERT_EQ(copy.getTripWireRegionParamList().size(), 1u);
    EXPECT_TRUE(copy.getTripWireRegionParamList()[0].getIsBidirection());
    EXPECT_EQ(copy.getTripWireRegionParamList()[0].getTriggerDirection(), 2);
    EXPECT_EQ(copy.getTripWireRegionParamList()[0].getTripWireLine().getLineCrossEndX(), 0.75f);
}
