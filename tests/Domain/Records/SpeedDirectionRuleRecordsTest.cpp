// Abnormal speed and wrong way: factory rows (the ability's element name is spelt
// "AbnormalSpeedAblity"), the unit texts, and the fractional values of the converse rule.

#include "Domain/Records/AnalysisRecordCheck.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/SpeedDirectionRuleRecords.h"

#include <memory>

using factory_rows::row;
using factory_rows::unlisted;

// Checks the abnormal speed and converse records from three sides: the type number and element
// name each is tied to, the length limit of their unit texts, and the values that survive copying.
// The first test hands tables of rows to the shared factory checks, with a predicate where a rule
// must report a given source type. The others fill records through setters and compare what the
// getters of a copy return. Each test makes its own records, so none depends on another having
// run.
TEST(SpeedDirectionRuleRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<AbnormalSpeedAbility>(2001, "AbnormalSpeedAblity"),
        row<AbnormalSpeedParam>(2002, "AbnormalSpeedParam",
                                [](const AbnormalSpeedParam& p) { return p.getSourceType() == 15; }),
        row<ConverseAbility>(2006, "ConverseAbility"),
        row<ConverseParam>(2007, "ConverseParam", [](const ConverseParam& p) { return p.getSourceType() == 16; }),
    });
    factory_rows::expectUnlisted({
        unlisted<AbnormalSpeedRegionParam>(2003, "AbnormalSpeedRegionParam"),
        unlisted<ConverseRegionParam>(2008, "ConverseRegionParam"),
    });
    // The class name is no element name.
    EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain("AbnormalSpeedAbility")), nullptr);
    // Both creation functions are asked for the name spelt correctly and both must return null.
    // The unique_ptr takes ownership, so a record returned against expectation is still freed.
    EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createSingleDomain("AbnormalSpeedAbility")), nullptr);
}

TEST(SpeedDirectionRuleRecords, UnitTextsHoldNineCharacters)
{
    using analysis_check::expectTextLimit;
    expectTextLimit(&AbnormalSpeedAbility::setMaxRateUnit, &AbnormalSpeedAbility::getMaxRateUnit, 9);
    expectTextLimit(&AbnormalSpeedAbility::setRateLimitingTypeUnit, &AbnormalSpeedAbility::getRateLimitingTypeUnit, 9);
    expectTextLimit(&ConverseAbility::setConverseAngleUnit, &ConverseAbility::getConverseAngleUnit, 9);
}

TEST(SpeedDirectionRuleRecords, ConverseKeepsFractionalAngles)
{
    ConverseRegionParam region;
    // A float holds 22.5 exactly (16 + 4 + 2 + 0.5), so plain equality is sound here. An integer
    // anywhere on the way would drop the half and give 22.
    region.setConverseAngle(22.5f);
    const ConverseRegionParam copy(region);
    EXPECT_EQ(copy.getConverseAngle(), 22.5f);
    ConverseRegionParam assigned;
    assigned = region;
    EXPECT_EQ(assigned.getConverseAngle(), 22.5f);
    EXPECT_EQ(assigned.getDomainType(), 2008);

    ConverseAbility ability;
    ability.setConverseAngleMin(0.5f);
    ability.setConverseAngleMax(359.5f);
    const ConverseAbility abilityCopy(ability);
    EXPECT_EQ(abilityCopy.getConverseAngleMin(), 0.5f);
    EXPECT_EQ(abilityCopy.getConverseAngleMax(), 359.5f);
}

TEST(SpeedDirectionRuleRecords, SpeedRegionCopiesItsLimits)
{
    AbnormalSpeedRegionParam region;
    region.setRateLimitingType(2);
    region.setMinRate(5);
    region.setMaxRate(80);
    PolygonArea polygon;
    polygon.addPoint(0.0f, 0.5f);
    region.setRegion(polygon);
    AbnormalSpeedParam rule;
    rule.setAbnormalSpeedRegionParamList({region});
    const AbnormalSpeedParam copy(rule);
    // ASSERT leaves the test on a wrong size, because taking index 0 of an empty vector on the
    // next line would be undefined.
    ASSERT_EQ(copy.getAbnormalSpeedRegionParamList().size(), 1u);
    const AbnormalSpeedRegionParam& copied = copy.getAbnormalSpeedRegionParamList()[0];
    EXPECT_EQ(copied.getRateLimitingType(), 2);
    EXPECT_EQ(copied.getMinRate(), 5);
    EXPECT_EQ(copied.getMaxRate(), 80);
    EXPECT_EQ(copied.getRegion().getPoints().size(), 1u);
}
