// Perimeter rule: factory rows, the unit texts of the ability, and a region that copies
// its polygon and its cell mask into its own.

#include "Domain/Records/AnalysisRecordCheck.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/PerimeterRuleRecords.h"

using factory_rows::row;
using factory_rows::unlisted;

// Checks the perimeter rule from its row table to a deep copy of its regions. The row predicate
// asks for source type 8, the detail flag off and no regions. The last test builds a region from a
// polygon and a cell mask, puts it in the rule twice and copies the rule, so it can tell the mask
// buffers apart between rules and between neighbours in one list.
TEST(PerimeterRuleRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<PerimeterAbility>(2027, "PerimeterAbility"),
        row<PerimeterParam>(2028, "PerimeterParam",
                            [](const PerimeterParam& p) {
                                return p.getSourceType() == 8 && !p.getIsGetDetail() &&
                                       p.getPerimeterRegionParamList().empty();
                            }),
    });
    factory_rows::expectUnlisted({unlisted<PerimeterRegionParam>(2029, "PerimeterRegionParam")});
}

TEST(PerimeterRuleRecords, UnitTextsHoldNineCharacters)
{
    using analysis_check::expectTextLimit;
    expectTextLimit(&PerimeterAbility::setTargetTypeUnit, &PerimeterAbility::getTargetTypeUnit, 9);
    expectTextLimit(&PerimeterAbility::setMaxTargetSizeUnit, &PerimeterAbility::getMaxTargetSizeUnit, 9);
}

TEST(PerimeterRuleRecords, RegionCopiesItsPolygonAndMask)
{
    PerimeterRegionParam region;
    region.setSensitivity(60);
    region.setTargetTypeConstrain(true);
    PolygonArea polygon;
    polygon.addPoint(0.1f, 0.2f);
    polygon.addPoint(0.9f, 0.2f);
    polygon.addPoint(0.5f, 0.8f);
    region.setRegion(polygon);
    DetectionAreaV2 mask;
    const uint8_t cells[] = {1, 1, 0, 1};
    // setData takes the cells with their count and must return 0 here. The test stops otherwise,
    // since the later checks read this buffer.
    ASSERT_EQ(mask.setData(cells, 4), 0);
    mask.setWidthCellNumber(2);
    region.setDetectionAreaV2(mask);

    PerimeterParam rule;
    rule.setPerimeterRegionParamList({region, region});
    const PerimeterParam copy(rule);
    ASSERT_EQ(copy.getPerimeterRegionParamList().size(), 2u);
    // The reference points into the list held by copy, so it stays valid only while copy lives and
    // its list is not replaced.
    const PerimeterRegionParam& copied = copy.getPerimeterRegionParamList()[1];
    EXPECT_EQ(copied.getDomainType(), 2029);
    EXPECT_EQ(copied.getSensitivity(), 60);
    EXPECT_TRUE(copied.getTargetTypeConstrain());
    ASSERT_EQ(copied.getRegion().getPoints().size(), 3u);
    EXPECT_EQ(copied.getRegion().getPoints()[2].getYval(), 0.8f);
    EXPECT_EQ(copied.getDetectionAreaV2().getWidthCellNumber(), 2);
    // The length is asserted before the buffer is indexed. Cell 2 is the only 0 in 1, 1, 0, 1, so
    // reading it back shows the cells kept their order.
    ASSERT_EQ(copied.getDetectionAreaV2().getDataLength(), 4);
    EXPECT_EQ(copied.getDetectionAreaV2().getData()[2], 0);
    // These compare buffer addresses, not cells: the copied mask must share memory neither with
    // the source rule nor with the other region of the same copy.
    EXPECT_NE(copied.getDetectionAreaV2().getData(), rule.getPerimeterRegionParamList()[1].getDetectionAreaV2().getData());
    EXPECT_NE(copied.getDetectionAreaV2().getData(), copy.getPerimeterRegionParamList()[0].getDetectionAreaV2().getData());
}
