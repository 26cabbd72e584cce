/*
 * Checks the XML of schedule spans, schedule weeks and the schedule record that holds a list of
 * spans. Default texts come first, followed by reading over a filled schedule, writing through the
 * two entry points and a round trip of a week. The values are carried as they are: the reader does
 * not check days or times against a range.
 */
#include "DomainXml/Storage/ScheduleXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Builds one span in the order day, start, end, which is also the order of the written attributes.
ScheduleTime span(int day, int start, int end)
{
    ScheduleTime t;
    t.setWeekDay(day);
    t.setStartTime(start);
    t.setEndTime(end);
    return t;
}

} // namespace

TEST(ScheduleXmlTest, DefaultElements)
{
    expectDefaults({
        {"ScheduleTime", "<ScheduleTime WeekDay=\"0\" StartTime=\"0\" EndTime=\"0\" />\n"},
        {"ScheduleTimeSegment", "<ScheduleTimeSegment BeginTime=\"0\" EndTime=\"0\" />\n"},
        {"ScheduleWeek", "<ScheduleWeek WeekDay=\"0\">\n\t<ScheduleTimeList />\n</ScheduleWeek>\n"},
        {"ScheduleTimeParam", "<ScheduleTimeParam>\n\t<ScheduleTimeList />\n</ScheduleTimeParam>\n"},
    });
}

TEST(ScheduleXmlTest, ScheduleReadsOnlyItsFirstList)
{
    ScheduleTimeParam start;
    start.setScheduleTimeList({span(1, 2, 3)});
    // A schedule without the list element loses the span it had. The root tag AlarmTime is not
    // checked against the type name.
    EXPECT_TRUE(readFrom<ScheduleTimeParamXml>("<AlarmTime />", start).getScheduleTimeList().empty());
    // The second ScheduleTimeList is ignored, so two spans are read and not three. Day -1 and
    // start 99999 pass through unchanged, and the attributes missing from Any read as 0.
    const ScheduleTimeParam s = readFrom<ScheduleTimeParamXml>(
        "<AlarmTime><ScheduleTimeList><ScheduleTime WeekDay=\"-1\" StartTime=\"99999\" EndTime=\"5\" />"
        "<Any StartTime=\"4\" /></ScheduleTimeList><ScheduleTimeList><ScheduleTime /></ScheduleTimeList></AlarmTime>");
    ASSERT_EQ(s.getScheduleTimeList().size(), 2u);
    EXPECT_EQ(s.getScheduleTimeList()[0].getWeekDay(), -1);
    EXPECT_EQ(s.getScheduleTimeList()[0].getStartTime(), 99999);
    EXPECT_EQ(s.getScheduleTimeList()[1].getWeekDay(), 0);
    EXPECT_EQ(s.getScheduleTimeList()[1].getStartTime(), 4);
    // Writing uses the type's own tag for the items, so the span read from Any leaves as
    // ScheduleTime.
    EXPECT_EQ(written<ScheduleTimeParamXml>(s, "S"),
              "<S>\n\t<ScheduleTimeList>\n\t\t<ScheduleTime WeekDay=\"-1\" StartTime=\"99999\" EndTime=\"5\" />\n"
              "\t\t<ScheduleTime WeekDay=\"0\" StartTime=\"4\" EndTime=\"0\" />\n\t</ScheduleTimeList>\n</S>\n");
}

TEST(ScheduleXmlTest, DirectAndFactoryWritersAgree)
{
    ScheduleTimeParam s;
    s.setScheduleTimeList({span(3, 60, 120)});
    NodePtr viaType = mapper_kit::node("S");
    // The cast sends the record through the BaseDomain overload, whose output must equal that of
    // the typed writer.
    ASSERT_TRUE(ScheduleTimeParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(s), viaType));
    EXPECT_EQ(mapper_kit::print(viaType), written<ScheduleTimeParamXml>(s, "S"));

    DomainVectorContainer<ScheduleTimeParam> list;
    // A second, empty schedule shows that list items are not dropped for having no spans: it is
    // written with an empty ScheduleTimeList.
    list.elements = {s, ScheduleTimeParam()};
    NodePtr n = mapper_kit::node("ScheduleTimeParamList");
    ASSERT_TRUE(ScheduleTimeParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(list), n));
    EXPECT_EQ(mapper_kit::print(n),
              "<ScheduleTimeParamList>\n\t<ScheduleTimeParam>\n\t\t<ScheduleTimeList>\n"
              "\t\t\t<ScheduleTime WeekDay=\"3\" StartTime=\"60\" EndTime=\"120\" />\n\t\t</ScheduleTimeList>\n"
              "\t</ScheduleTimeParam>\n\t<ScheduleTimeParam>\n\t\t<ScheduleTimeList />\n\t</ScheduleTimeParam>\n"
              "</ScheduleTimeParamList>\n");
}

TEST(ScheduleXmlTest, WeekDayOfTheDayAndOfItsSpansStayApart)
{
    ScheduleWeek week;
    week.setWeekDay(2);
    week.setScheduleTimeList({span(5, 0, 10)});
    // Day and spans both use the attribute WeekDay. The week holds 2 and its span 5, so a reader
    // that passed the day down, or took it from the span, would be caught.
    const ScheduleWeek back = readFrom<ScheduleWeekXml>(written<ScheduleWeekXml>(week));
    EXPECT_EQ(back.getWeekDay(), 2);
    ASSERT_EQ(back.getScheduleTimeList().size(), 1u);
    EXPECT_EQ(back.getScheduleTimeList()[0].getWeekDay(), 5);
}
