// The camera's alarm input event: its element, its schedule kept and its four lists
// emptied each on its own.

#include "DomainXml/Alarm/AlarmInputEventXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Writes a default input event to fix its full text, then reads two short elements one after the
// other into the same filled event. The schedule and the lists differ when their elements are
// missing: the schedule stays, the lists are emptied. The second read relies on the flag the first
// one set.
TEST(AlarmInputEventXmlTest, ElementScheduleAndLists)
{
    EXPECT_EQ(flat(written<AlarmIOEventXml>(AlarmIOEvent(), "AlarmIOEvent")),
              R"(<AlarmIOEvent EventId="0" PolicyId="0" AlarmInId="0" AlarmIOEnableFlag="false" DeviceId="">)"
              R"(<ScheduleTimeParam><ScheduleTimeList /></ScheduleTimeParam><AlarmOutActionList />)"
              R"(<AlarmRecordActionList /><AlarmPTZActionList /><AlarmOverlayActionList /></AlarmIOEvent>)");

    // The schedule and each of the four lists start with one entry, so kept, emptied and replaced
    // can be told apart. The record list goes from 1 to 2; appending would give 3.
    AlarmIOEvent event;
    ScheduleTime entry;
    entry.setEndTime(10);
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList({entry});
    event.setScheduleTimeParam(schedule);
    event.setAlarmOutActionList(std::vector<AlarmOutAction>(1));
    event.setAlarmRecordActionList(std::vector<AlarmRecordAction>(1));
    event.setAlarmPTZActionList(std::vector<AlarmPTZAction>(1));
    event.setAlarmOverlayActionList(std::vector<AlarmOverlayAction>(1));
    ASSERT_TRUE(read<AlarmIOEventXml>(
        R"(<E AlarmIOEnableFlag="True" AlarmInId="2"><AlarmRecordActionList><R /><R /></AlarmRecordActionList></E>)",
        event));
    EXPECT_TRUE(event.getAlarmIOEnableFlag());
    EXPECT_EQ(event.getAlarmInId(), 2);
    EXPECT_EQ(event.getScheduleTimeParam().getScheduleTimeList().size(), 1u);
    EXPECT_TRUE(event.getAlarmOutActionList().empty());
    EXPECT_EQ(event.getAlarmRecordActionList().size(), 2u);
    EXPECT_TRUE(event.getAlarmPTZActionList().empty());
    EXPECT_TRUE(event.getAlarmOverlayActionList().empty());

    // The flag is true from the read before, so false here means that "1" was read as not true and
    // actually stored.
    ASSERT_TRUE(read<AlarmIOEventXml>(R"(<E AlarmIOEnableFlag="1" />)", event));
    EXPECT_FALSE(event.getAlarmIOEnableFlag());
}
