/*
 * Tests two forms of reboot plan: a flag with a list of reboot times, and a weekday with plain
 * numbers as times. The first follows the usual rule that a missing list is emptied. The second
 * behaves differently: its times are picked by tag, and an empty or missing list leaves the held
 * times in place. Only the first kind can be created through the factory.
 */
#include "DomainXml/Device/RebootScheduleXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(RebootScheduleXmlTest, PlanPrintsExactlyAndReadsBack)
{
    TimeRebootParam plan;
    plan.setTimeRebootEnableFlag(true);
    std::vector<RebootTime> times(2);
    // Each entry has a different field set, so the expected text shows both the order of the
    // entries and that no value moves to a neighbouring attribute.
    times[0].setWeekday(1);
    times[1].setSecond(7200);
    plan.setRebootTimeList(times);
    const std::string text = written<TimeRebootParamXml>(plan, "TimeRebootParam");
    EXPECT_EQ(text, "<TimeRebootParam TimeRebootEnableFlag=\"true\">\n"
                    "\t<RebootTimeList>\n"
                    "\t\t<RebootTime Month=\"0\" Day=\"0\" Weekday=\"1\" Second=\"0\" />\n"
                    "\t\t<RebootTime Month=\"0\" Day=\"0\" Weekday=\"0\" Second=\"7200\" />\n"
                    "\t</RebootTimeList>\n"
                    "</TimeRebootParam>\n");
    TimeRebootParam back;
    ASSERT_TRUE(readSilent<TimeRebootParamXml>(text, back));
    // Writing the record read back and comparing the texts covers all the fields at once, without
    // a getter for each.
    EXPECT_EQ(written<TimeRebootParamXml>(back, "TimeRebootParam"), text);

    // The plan just read is used again: its flag is on and it has two times, so both resets are
    // visible.
    ASSERT_TRUE(readSilent<TimeRebootParamXml>("<TimeRebootParam />", back));
    EXPECT_FALSE(back.getTimeRebootEnableFlag());
    EXPECT_TRUE(back.getRebootTimeList().empty());
}

TEST(RebootScheduleXmlTest, WeekTimesAreNumbersUnderTheirOwnTag)
{
    RebootWeekTime week;
    week.setWeek(3);
    // The times are bare integers, not records, so each number is wrapped in a Time element whose
    // attribute is also called Time.
    week.setTimeList({3600, 7200});
    EXPECT_EQ(written<RebootWeekTimeXml>(week, "RebootWeekTime"),
              "<RebootWeekTime Week=\"3\">\n"
              "\t<TimeList>\n"
              "\t\t<Time Time=\"3600\" />\n"
              "\t\t<Time Time=\"7200\" />\n"
              "\t</TimeList>\n"
              "</RebootWeekTime>\n");
    EXPECT_EQ(written<RebootWeekTimeXml>(RebootWeekTime(), "RebootWeekTime"),
              "<RebootWeekTime Week=\"0\">\n\t<TimeList />\n</RebootWeekTime>\n");

    struct Case {
        const char* text;
        std::vector<int32_t> expected;
    };
    // In the first case only the 10 counts: Other has the wrong tag and the last Time lacks its
    // attribute, so both are skipped and no 0 is stored. The new values replace the held 1 and 2.
    // In the other two cases no time is found and the held ones stay.
    const Case cases[] = {
        {"<W><TimeList><Time Time=\"10\" /><Other Time=\"20\" /><Time /></TimeList></W>", {10}},
        {"<W><TimeList /></W>", {1, 2}},
        {"<W />", {1, 2}},
    };
    for (const Case& c : cases) {
        RebootWeekTime record;
        // No text in the table names a week, so the 5 must become 0 each time, even where the time
        // list is kept.
        record.setWeek(5);
        record.setTimeList({1, 2});
        ASSERT_TRUE(readSilent<RebootWeekTimeXml>(c.text, record));
        EXPECT_EQ(record.getTimeList(), c.expected) << c.text;
        EXPECT_EQ(record.getWeek(), 0);
    }
    // With nothing held before, keeping the list and emptying it look the same; a fresh record
    // simply stays without times.
    RebootWeekTime fresh;
    ASSERT_TRUE(readSilent<RebootWeekTimeXml>("<W />", fresh));
    EXPECT_TRUE(fresh.getTimeList().empty());
}

TEST(RebootScheduleXmlTest, WeekTimeListForm)
{
    EXPECT_EQ(writtenList<RebootWeekTimeXml>(std::vector<RebootWeekTime>(), "WeekList"), "<WeekList />\n");
    std::vector<RebootWeekTime> weeks(3);
    std::vector<RebootWeekTime> back;
    NodePtr n = mapper_kit::parse(writtenList<RebootWeekTimeXml>(weeks, "WeekList"));
    // Reads straight into a plain vector, with no DomainVectorContainer around it. Three default
    // weeks must give three records, although none carries a value that was set.
    ASSERT_TRUE(RebootWeekTimeXml().parseDomainXmlNode(n, back));
    EXPECT_EQ(back.size(), 3u);
}

TEST(RebootScheduleXmlTest, Registered)
{
    expectFamilyRegistered(registerRebootScheduleXml, 2);
    // This type is reached only by naming its mapper directly, so asking the factory for it has to
    // give null.
    EXPECT_EQ(DomainXmlFactory::createDomainXml(RebootWeekTime::kDomainType), nullptr);
}
