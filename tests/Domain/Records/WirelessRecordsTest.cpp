// Wireless and mobile network records: table rows (with the weekly schedule the time
// policy holds) and the records nested in the 3G policies.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/WirelessRecords.h"

using factory_rows::row;

// Ties the wireless and 3G records to their numbers and names, then checks that policies contain
// complete records rather than empty places. A default policy is walked two levels down, and a
// filled schedule is followed through a copy of the time policy.
TEST(WirelessRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<WifiParam>(398, "WifiParam"),
        row<WifiNetworkParam>(397, "WifiNetworkParam"),
        row<WifiStateParam>(399, "WifiStateParam"),
        row<WifiHotspotParam>(396, "WifiHotspotParam"),
        row<WifiAbilityParam>(395, "WifiAbilityParam"),
        row<I3GAbilityParam>(137, "I3GAbilityParam"),
        row<I3GStateParam>(141, "I3GStateParam"),
        row<I3GPolicyParam>(140, "I3GPolicyParam"),
        row<I3GMessageConnectPolicyParam>(138, "I3GMessageConnectPolicyParam"),
        row<I3GTimeConnectPolicyParam>(142, "I3GTimeConnectPolicyParam"),
        row<ScheduleTimeParam>(309, "ScheduleTimeParam"),
    });
}

TEST(WirelessRecords, PoliciesNestTheirOwnRecords)
{
    const I3GPolicyParam policy;
    EXPECT_EQ(policy.getI3GMessageConnectPolicyParam().getDomainType(), 138);
    EXPECT_EQ(policy.getI3GTimeConnectPolicyParam().getDomainType(), 142);
    // Here the walk goes from the policy through its time policy to the schedule, and each level
    // must report its own number without any setter having been called.
    EXPECT_EQ(policy.getI3GTimeConnectPolicyParam().getScheduleTimeParam().getDomainType(), 309);

    ScheduleTime slot;
    slot.setWeekDay(6);
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList({slot, slot});
    I3GTimeConnectPolicyParam timed;
    timed.setScheduleTimeParam(schedule);
    const I3GTimeConnectPolicyParam copy(timed);
    ASSERT_EQ(copy.getScheduleTimeParam().getScheduleTimeList().size(), 2u);
    // The second slot is examined, so the copy has to carry more than the head of the list. Its
    // number, 414, belongs to ScheduleTime, which the table above does not list.
    EXPECT_EQ(copy.getScheduleTimeParam().getScheduleTimeList()[1].getDomainType(), 414);
    EXPECT_EQ(copy.getScheduleTimeParam().getScheduleTimeList()[1].getWeekDay(), 6);
}
