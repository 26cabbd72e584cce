// Time and scheduled reboot records: table rows, the 32-bit clock fields of DeviceTime
// against the 16-bit ones of TimeStruct, and the restart times held by value.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/TimeRebootRecords.h"

#include <type_traits>

using factory_rows::row;
using factory_rows::unlisted;

// Ties the time and reboot records to their numbers and names, fixes the width of the year fields
// at compile time, and checks that a reboot plan's copy keeps its own week list. RebootWeekTime
// stands in the unlisted table, so the second test reaches it through the plan that holds it.
TEST(TimeRebootRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<TimeStruct>(352, "TimeStruct"),
        row<DeviceTime>(818, "DeviceTime"),
        row<TimeZoneParam>(354, "TimeZoneParam"),
        row<TimeZoneType>(355, "TimeZoneType"),
        row<TimeZoneAbility>(353, "TimeZoneAbility"),
        row<NVRTimeRebootParam>(5027, "NVRTimeRebootParam"),
    });
    factory_rows::expectUnlisted({unlisted<RebootWeekTime>(5015, "RebootWeekTime")});
}

TEST(TimeRebootRecords, ClockKindsAndCopiedWeekLists)
{
    static_assert(std::is_same<decltype(DeviceTime().getYear()), int32_t>::value, "DeviceTime holds 32 bits");
    static_assert(std::is_same<decltype(TimeStruct().getYear()), uint16_t>::value, "TimeStruct holds 16 bits");

    RebootWeekTime monday;
    monday.setWeek(1);
    monday.setTimeList({60, 720});
    NVRTimeRebootParam plan;
    plan.setWeekList({monday});
    NVRTimeRebootParam copy(plan);
    // The plan loses its week after the copy was taken, so the size of 1 below can come only from
    // data the copy holds itself.
    plan.setWeekList({});
    ASSERT_EQ(copy.getWeekList().size(), 1u);
    EXPECT_EQ(copy.getWeekList()[0].getDomainType(), 5015);
    EXPECT_EQ(copy.getWeekList()[0].getTimeList(), (std::vector<int32_t>{60, 720}));
}
