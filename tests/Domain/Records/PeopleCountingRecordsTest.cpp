// People counting: factory rows, the identifiers of the stored counts and of the query
// (32 and 48 characters), and 64-bit times that survive copies.

#include "Domain/Records/AnalysisRecordCheck.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/PeopleCountingRecords.h"

using factory_rows::row;
using factory_rows::unlisted;

// Checks the people counting records from the row table through text limits, start values and
// copies. Counted items travel inside a query result and counting lines inside the rule, so both
// are checked through the copied outer record. The row of HCNTParam also requires source type 20
// and an empty region list.
TEST(PeopleCountingRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<HCNTAbility>(2040, "HCNTAbility"),
        row<HCNTParam>(2043, "HCNTParam",
                       [](const HCNTParam& p) { return p.getSourceType() == 20 && p.getHCNTRegionParamList().empty(); }),
        row<HCNTQueryCondition>(2044, "HCNTQueryCondition"),
        row<HCNTQueryResult>(2046, "HCNTQueryResult"),
    });
    factory_rows::expectUnlisted({
        unlisted<HCNTRegionParam>(2042, "HCNTRegionParam"),
        unlisted<HCNTItem>(2045, "HCNTItem"),
    });
}

TEST(PeopleCountingRecords, IdentifiersHoldTheirLimits)
{
    using analysis_check::expectTextLimit;
    // The stored item and the query condition have separate device fields, so the limits of 32 and
    // 48 are checked on both classes.
    expectTextLimit(&HCNTItem::setDeviceId, &HCNTItem::getDeviceId, 32);
    expectTextLimit(&HCNTItem::setDeviceIp, &HCNTItem::getDeviceIp, 48);
    expectTextLimit(&HCNTQueryCondition::setDeviceId, &HCNTQueryCondition::getDeviceId, 32);
    expectTextLimit(&HCNTQueryCondition::setDeviceIp, &HCNTQueryCondition::getDeviceIp, 48);
}

TEST(PeopleCountingRecords, CountsStartEmptyAndKeepLongTimes)
{
    const HCNTItem fresh;
    EXPECT_EQ(fresh.getTime(), 0);
    EXPECT_EQ(fresh.getNumIn(), 0);
    EXPECT_EQ(fresh.getNumOut(), 0);
    EXPECT_STREQ(fresh.getDeviceId(), "");
    EXPECT_STREQ(fresh.getDeviceIp(), "");
    EXPECT_EQ(fresh.getCameraId(), 0);
    const HCNTQueryCondition query;
    EXPECT_EQ(query.getBeginTime(), 0);
    EXPECT_EQ(query.getEndTime(), 0);

    // 2^32 + 5 is 4294967301. Cut to 32 bits it would become 5, so a narrow field anywhere on the
    // way makes the comparisons below fail.
    const int64_t later = (int64_t(1) << 32) + 5;
    HCNTItem item;
    item.setTime(later);
    item.setNumIn(12);
    item.setNumOut(3);
    // The text setters report whether the text was taken. Asserting it keeps a refused text from
    // showing up later as a copy error.
    ASSERT_TRUE(item.setDeviceId("cam-0001"));
    ASSERT_TRUE(item.setDeviceIp("fe80::1"));
    HCNTQueryResult result;
    result.setHCNTItemList({item, item});
    const HCNTQueryResult copy(result);
    ASSERT_EQ(copy.getHCNTItemList().size(), 2u);
    EXPECT_EQ(copy.getHCNTItemList()[1].getTime(), later);
    EXPECT_EQ(copy.getHCNTItemList()[1].getNumIn(), 12);
    EXPECT_STREQ(copy.getHCNTItemList()[1].getDeviceId(), "cam-0001");
    EXPECT_STREQ(copy.getHCNTItemList()[1].getDeviceIp(), "fe80::1");
    HCNTItem assigned;
    // Assignment is a separate path from the copy constructor used above, so the wide time is
    // checked through it as well.
    assigned = item;
    EXPECT_EQ(assigned.getTime(), later);

    HCNTQueryCondition span;
    span.setBeginTime(later);
    // The end lies before the begin here: the setters must store both values as given, including
    // the sign, without checking their order.
    span.setEndTime(-later);
    const HCNTQueryCondition spanCopy(span);
    EXPECT_EQ(spanCopy.getBeginTime(), later);
    EXPECT_EQ(spanCopy.getEndTime(), -later);
}

TEST(PeopleCountingRecords, RuleCopiesItsCountingLines)
{
    HCNTRegionParam line;
    line.setTriggerDirection(1);
    LineCross segment;
    // 0.25 has an exact binary form, so the copied float can be compared with plain equality.
    segment.setLineCrossStartX(0.25f);
    line.setTripWireLine(segment);
    HCNTParam rule;
    rule.setSaveInterval(60);
    rule.setMAXHCount(500);
    rule.setHCNTRegionParamList({line});
    const HCNTParam copy(rule);
    EXPECT_EQ(copy.getSaveInterval(), 60);
    EXPECT_EQ(copy.getMAXHCount(), 500);
    ASSERT_EQ(copy.getHCNTRegionParamList().size(), 1u);
    EXPECT_EQ(copy.getHCNTRegionParamList()[0].getDomainType(), 2042);
    EXPECT_EQ(copy.getHCNTRegionParamList()[0].getTriggerDirection(), 1);
    EXPECT_EQ(copy.getHCNTRegionParamList()[0].getTripWireLine().getLineCrossStartX(), 0.25f);
}
