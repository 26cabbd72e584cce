// Loitering rules: factory rows, the unit texts of the abilities, and regions that copy
// their own polygons.

#include "Domain/Records/AnalysisRecordCheck.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/LoiteringRuleRecords.h"

using factory_rows::row;
using factory_rows::unlisted;

// Loitering rules are tested as factory products, as holders of short texts and as owners of
// regions. Rules have factory rows, while the region classes inside them are built only directly.
// The copy test gives two regions polygons of different sizes and empties the source rule before
// it reads the copy.
TEST(LoiteringRuleRecords, FactoryRows)
{
    // The two rule classes start with different source types, 11 and 12, which are checked on the
    // records the factories make.
    factory_rows::expectAlive({
        row<LoiterAbility>(2009, "LoiterAbility"),
        row<LoiterParam>(2010, "LoiterParam", [](const LoiterParam& p) { return p.getSourceType() == 11; }),
        row<MultiLoiterAbility>(2012, "MultiLoiterAbility"),
        row<MultiLoiterParam>(2013, "MultiLoiterParam",
                              [](const MultiLoiterParam& p) { return p.getSourceType() == 12; }),
    });
    // The region classes carry their numbers, yet the factories must not make them by name, alone
    // or as lists.
    factory_rows::expectUnlisted({
        unlisted<LoiterRegionParam>(2011, "LoiterRegionParam"),
        unlisted<MultiLoiterRegionParam>(2014, "MultiLoiterRegionParam"),
    });
}

TEST(LoiteringRuleRecords, UnitTextsHoldNineCharacters)
{
    using analysis_check::expectTextLimit;
    // Each call pairs a setter with its getter and passes 9 as the limit to the shared text check.
    expectTextLimit(&LoiterAbility::setMinTimeUnit, &LoiterAbility::getMinTimeUnit, 9);
    expectTextLimit(&LoiterAbility::setAnalysisPathUnit, &LoiterAbility::getAnalysisPathUnit, 9);
    expectTextLimit(&MultiLoiterAbility::setMaximumUnit, &MultiLoiterAbility::getMaximumUnit, 9);
    expectTextLimit(&MultiLoiterAbility::setMinimumUnit, &MultiLoiterAbility::getMinimumUnit, 9);
}

TEST(LoiteringRuleRecords, RegionsCopyTheirOwnPolygons)
{
    LoiterRegionParam near;
    near.setMinTime(15);
    near.setIsAnalysisPath(true);
    PolygonArea square;
    // Four points here and three in the triangle below let the polygon of each region be told
    // apart by count.
    square.addPoint(0.0f, 0.0f);
    square.addPoint(1.0f, 0.0f);
    square.addPoint(1.0f, 1.0f);
    square.addPoint(0.0f, 1.0f);
    near.setRegion(square);
    LoiterRegionParam far;
    PolygonArea triangle;
    triangle.addPoint(5.0f, 5.0f);
    triangle.addPoint(6.0f, 5.0f);
    triangle.addPoint(5.5f, 6.0f);
    far.setRegion(triangle);

    LoiterParam rule;
    rule.setLoiterRegionParamList({near, far});
    LoiterParam copy(rule);
    // The source is emptied after the copy is made. If both shared one list, the copy would now be
    // empty as well.
    rule.setLoiterRegionParamList({});
    ASSERT_EQ(copy.getLoiterRegionParamList().size(), 2u);
    EXPECT_EQ(copy.getLoiterRegionParamList()[0].getMinTime(), 15);
    EXPECT_TRUE(copy.getLoiterRegionParamList()[0].getIsAnalysisPath());
    EXPECT_EQ(copy.getLoiterRegionParamList()[0].getRegion().getPoints().size(), 4u);
    ASSERT_EQ(copy.getLoiterRegionParamList()[1].getRegion().getPoints().size(), 3u);
    // Index 2 is the third triangle point, (5.5, 6.0). The value 5.5 is exact in a float, so a
    // plain equality check is enough.
    EXPECT_EQ(copy.getLoiterRegionParamList()[1].getRegion().getPoints()[2].getXval(), 5.5f);

    MultiLoiterRegionParam limits;
    limits.setForbiddenType(true);
    // The limits differ, 2 and 9, so a copy that swapped them would fail.
    limits.setMinimum(2);
    limits.setMaximum(9);
    limits.setRegion(square);
    const MultiLoiterRegionParam limitsCopy(limits);
    EXPECT_EQ(limitsCopy.getDomainType(), 2014);
    EXPECT_TRUE(limitsCopy.getForbiddenType());
    EXPECT_EQ(limitsCopy.getMinimum(), 2);
    EXPECT_EQ(limitsCopy.getMaximum(), 9);
    EXPECT_EQ(limitsCopy.getRegion().getPoints().size(), 4u);
}
