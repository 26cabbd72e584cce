// Schedule records: table rows, and a schedule that keeps its entries as given.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/ScheduleRecords.h"

using factory_rows::row;

TEST(ScheduleRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<ScheduleTime>(414, "ScheduleTime"),
        row<ScheduleTimeParam>(309, "ScheduleTimeParam"),
        row<ScheduleTimeSegment>(310, "ScheduleTimeSegment"),
    });
}

TEST(ScheduleRecords, EntriesKeepTheirOrderDuplicatesAndOverlaps)
{
    // (day, start, end): an overlap, a duplicate and a span out of order.
    const int entries[][3] = {{1, 600, 1200}, {1, 900, 1000}, {1, 600, 1200}, {0, 0, 86399}};
    std::vector<ScheduleTime> list;
    for (const auto& e : entries) {
        ScheduleTime entry;
        entry.setWeekDay(e[0]);
        entry.setStartTime(e[1]);
        entry.setEndTime(e[2]);
        list.push_back(entry);
    }
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList(list);
    const ScheduleTimeParam copy(schedule);

    ASSERT_EQ(copy.getScheduleTimeList().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const ScheduleTime& entry = copy.getScheduleTimeList()[i];
        EXPECT_EQ(entry.getDomainType(), 414);
        EXPECT_EQ(entry.getWeekDay(), entries[i][0]);
        EXPECT_EQ(entry.getStartTime(), entries[i][1]);
        EXPECT_EQ(entry.getEndTime(), entries[i][2]);
    }
}
