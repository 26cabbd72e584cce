// Object left, object moved and no parking: three rules on one layout, told apart by
// name, type number and rule code.

#include "Domain/Records/AnalysisRecordCheck.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/ObjectRuleRecords.h"

using factory_rows::row;
using factory_rows::unlisted;

// Checks three rules that share a layout, where a mix-up between them would be easy to miss. The
// rows pin the type numbers and names, and predicates on the rule parameters pin the source types
// 13, 14 and 17. The region records are checked as unlisted, and the last test reaches them
// through their rule. The remaining tests cover the text limits of the abilities and the start
// values and copying of regions.
TEST(ObjectRuleRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<ObjLeftAbility>(2021, "ObjLeftAbility"),
        row<ObjLeftParam>(2022, "ObjLeftParam", [](const ObjLeftParam& p) { return p.getSourceType() == 13; }),
        row<ObjMovedAbility>(2026, "ObjMovedAbility"),
        row<ObjMovedParam>(2024, "ObjMovedParam", [](const ObjMovedParam& p) { return p.getSourceType() == 14; }),
        row<NoParkingAbility>(2018, "NoParkingAbility"),
        row<NoParkingParam>(2019, "NoParkingParam",
                            [](const NoParkingParam& p) { return p.getSourceType() == 17; }),
    });
    factory_rows::expectUnlisted({
        unlisted<ObjLeftRegionParam>(2023, "ObjLeftRegionParam"),
        unlisted<ObjMovedRegionParam>(2025, "ObjMovedRegionParam"),
        unlisted<NoParkingRegionParam>(2020, "NoParkingRegionParam"),
    });
}

TEST(ObjectRuleRecords, UnitTextsHoldNineCharacters)
{
    using analysis_check::expectTextLimit;
    // The helper gets the setter and getter as member pointers plus the limit. Each of the three
    // abilities is tested through a different unit field, so the other unit fields are not covered
    // here.
    expectTextLimit(&ObjLeftAbility::setMinTimeUnit, &ObjLeftAbility::getMinTimeUnit, 9);
    expectTextLimit(&ObjMovedAbility::setMaxTargetSizeUnit, &ObjMovedAbility::getMaxTargetSizeUnit, 9);
    expectTextLimit(&NoParkingAbility::setMinTargetSizeUnit, &NoParkingAbility::getMinTargetSizeUnit, 9);
}

TEST(ObjectRuleRecords, RegionStartsWithZeroLimitsAndNoCorner)
{
    const NoParkingRegionParam region;
    EXPECT_EQ(region.getDomainType(), 2020);
    EXPECT_EQ(region.getMinTargetSize(), 0);
    EXPECT_EQ(region.getMaxTargetSize(), 0);
    EXPECT_EQ(region.getMinTime(), 0);
    EXPECT_TRUE(region.getRegion().getPoints().empty());
    // The polygon is a record of its own, present with number 2036 even while it has no points.
    EXPECT_EQ(region.getRegion().getDomainType(), 2036);

    ObjMovedRegionParam moved;
    // 40 and 300 differ from each other and from the zero defaults, so a lost or swapped field
    // shows up in the copy.
    moved.setMinTime(40);
    moved.setMaxTargetSize(300);
    ObjMovedParam rule;
    rule.setObjMovedRegionParamList({moved});
    const ObjMovedParam copy(rule);
    ASSERT_EQ(copy.getObjMovedRegionParamList().size(), 1u);
    // 2025 is the number of the moved-object region. The left-object and no-parking regions, 2023
    // and 2020, would fail here.
    EXPECT_EQ(copy.getObjMovedRegionParamList()[0].getDomainType(), 2025);
    EXPECT_EQ(copy.getObjMovedRegionParamList()[0].getMinTime(), 40);
    EXPECT_EQ(copy.getObjMovedRegionParamList()[0].getMaxTargetSize(), 300);
}
