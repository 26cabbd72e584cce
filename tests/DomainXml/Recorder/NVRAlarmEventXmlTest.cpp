// The recorder's intelligence and video-loss alarm events and their sources, the alarm
// source of a recording, and a user's event.

#include "DomainXml/Recorder/NVRAlarmEventXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Holds the part of a printed default source that follows the element name, so a test adds the
// opening "<Name " and the closing tag. The tabs fit a source printed as the root. Inside an event
// the same text sits one tab deeper, which is why the event's expected text spells it out again.
const char* const kDefaultSource =
    "SourceType=\"0\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" AlarmInterval=\"0\">\n"
    "\t<AlarmTime>\n"
    "\t\t<ScheduleTimeList />\n"
    "\t</AlarmTime>\n";

NVRIntelligenceAlarm scheduledSource()
{
    ScheduleTime span;
    span.setWeekDay(1);
    span.setStartTime(60);
    span.setEndTime(120);
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList({span});
    NVRIntelligenceAlarm source;
    source.setSourceID(4);
    source.setSourceName("Line 4");
    source.setEnableFlag(true);
    source.setAlarmTime(schedule);
    return source;
}

// Puts at least one item in each of the five action lists. The items are default records, because
// the tests look at whether a list survives or is emptied and at the tags and attributes printed,
// not at values set here.
NVRIntelligenceAlarmEvent filledEvent()
{
    NVRIntelligenceAlarmEvent event;
    event.setNVRIntelligenceAlarm(scheduledSource());
    event.setAlarmLinkageParamList(std::vector<AlarmLinkageParam>(2));
    event.setPTZActionParamList(std::vector<PTZActionParam>(1));
    event.setAlarmOutActionList(std::vector<AlarmOutAction>(1));
    event.setRecordActionParamList(std::vector<RecordActionParam>(1));
    event.setSMTPActionParamList(std::vector<SMTPActionParam>(1));
    return event;
}

} // namespace

TEST(NVRAlarmEventXmlTest, DefaultRecordsPrintExactly)
{
    mapper_kit::MapperLines lines;  // empty lists are written without a line
    EXPECT_EQ(written<NVRIntelligenceAlarmXml>(NVRIntelligenceAlarm(), "NVRIntelligenceAlarm"),
              std::string("<NVRIntelligenceAlarm ") + kDefaultSource + "</NVRIntelligenceAlarm>\n");
    EXPECT_EQ(written<VideoLostAlarmParamXml>(VideoLostAlarmParam(), "VideoLostAlarmParam"),
              std::string("<VideoLostAlarmParam ") + kDefaultSource + "</VideoLostAlarmParam>\n");
    // DiskID comes after the shared attributes and before the closing bracket of the opening tag,
    // so kDefaultSource cannot be reused for this record.
    EXPECT_EQ(written<RecordAlarmSourceParamXml>(RecordAlarmSourceParam(), "RecordAlarmSourceParam"),
              "<RecordAlarmSourceParam SourceType=\"0\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
              "AlarmInterval=\"0\" DiskID=\"0\">\n"
              "\t<AlarmTime>\n"
              "\t\t<ScheduleTimeList />\n"
              "\t</AlarmTime>\n"
              "</RecordAlarmSourceParam>\n");
    EXPECT_EQ(written<UserParamEventXml>(UserParamEvent(), "UserParamEvent"),
              "<UserParamEvent UserName=\"\" EventId=\"0\" />\n");
    EXPECT_EQ(written<VideoLostAlarmEventXml>(VideoLostAlarmEvent(), "VideoLostAlarmEvent"),
              "<VideoLostAlarmEvent>\n"
              "\t<VideoLostAlarmParam SourceType=\"0\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
              "AlarmInterval=\"0\">\n"
              "\t\t<AlarmTime>\n"
              "\t\t\t<ScheduleTimeList />\n"
              "\t\t</AlarmTime>\n"
              "\t</VideoLostAlarmParam>\n"
              "\t<AlarmLinkageParamList />\n"
              "\t<PTZActionParamList />\n"
              "\t<AlarmOutActionList />\n"
              "\t<RecordActionParamList />\n"
              "\t<SMTPActionParamList />\n"
              "</VideoLostAlarmEvent>\n");
    // One collector spans all the writes above, so a line reported by any of them fails here.
    EXPECT_EQ(lines.take(), "");
}

TEST(NVRAlarmEventXmlTest, EventActionsTravelBothWays)
{
    const std::string text = written<NVRIntelligenceAlarmEventXml>(filledEvent(), "NVRIntelligenceAlarmEvent");
    // The action lists name their items after their records; the actions' common part comes first.
    EXPECT_NE(text.find("\t<AlarmLinkageParamList>\n\t\t<AlarmLinkageParam ActionType=\"0\" ActionID=\"0\" />\n"),
              std::string::npos);
    // The helper never sets an action type, yet the PTZ action prints 3 and the SMTP action 2,
    // while the linkage item above prints 0. These numbers therefore belong to the kind of action
    // and are part of the expected format.
    EXPECT_NE(text.find("\t\t<PTZActionParam ActionType=\"3\" ActionID=\"0\" ActionName=\"\" PTZActionType=\"0\""),
              std::string::npos);
    EXPECT_NE(text.find("\t\t<SMTPActionParam ActionType=\"2\" ActionID=\"0\" ActionName=\"\" SMTPServerAddr=\"\""),
              std::string::npos);
    // The search is for a substring, so the three tabs are a minimum depth. Within the event the
    // span lies below the source, AlarmTime and ScheduleTimeList, which makes four tabs, and the
    // last three of them match.
    EXPECT_NE(text.find("\t\t\t<ScheduleTime WeekDay=\"1\" StartTime=\"60\" EndTime=\"120\" />\n"), std::string::npos);

    // Created after the writing, so that the empty result below speaks for the reader alone.
    mapper_kit::MapperLines lines;
    NVRIntelligenceAlarmEvent readBack;
    ASSERT_TRUE(read<NVRIntelligenceAlarmEventXml>(text, readBack));
    EXPECT_EQ(lines.take(), "");
    // Writing the record again and comparing texts covers every attribute and item that the writer
    // prints, without a check for each getter.
    EXPECT_EQ(written<NVRIntelligenceAlarmEventXml>(readBack, "NVRIntelligenceAlarmEvent"), text);
}

TEST(NVRAlarmEventXmlTest, MissingListsAreReportedAndEmptied)
{
    // Starting from a filled event is what gives the empty lists below their meaning, since a new
    // event would have passed even if the reader had left them alone.
    NVRIntelligenceAlarmEvent event = filledEvent();
    mapper_kit::MapperLines lines;
    ASSERT_TRUE(read<NVRIntelligenceAlarmEventXml>("<NVRIntelligenceAlarmEvent />", event));
    // Each absent list reports two lines, first the failed lookup and then the failed read, in the
    // order linkage, PTZ, alarm output, record, SMTP. The read still returns true, so a caller
    // cannot learn of the absence from the result. The absent source child adds no line.
    EXPECT_EQ(lines.take(),
              "getConfigNode NODE_ALARM_LINKAGE_PARAM_LIST failed\n"
              "parseDomainXmlNode objAlarmLinkageParamList failed\n"
              "getConfigNode NODE_PTZ_ACTION_PARAM_LIST failed\n"
              "parseDomainXmlNode objPTZActionParamList failed\n"
              "getConfigNode NODE_ALARM_OUT_ACTION_LIST failed\n"
              "parseDomainXmlNode objAlarmOutActionList failed\n"
              "getConfigNode NODE_RECORD_ACTION_PARAM_LIST failed\n"
              "parseDomainXmlNode objRecordActionParamList failed\n"
              "getConfigNode NODE_SMTP_ACTION_PARAM_LIST failed\n"
              "parseDomainXmlNode objSMTPActionParamList failed\n");
    // Unlike the lists, an absent source child leaves the event's source as it was.
    EXPECT_EQ(event.getNVRIntelligenceAlarm().getSourceName(), "Line 4");
    EXPECT_TRUE(event.getAlarmLinkageParamList().empty());
    EXPECT_TRUE(event.getPTZActionParamList().empty());
    EXPECT_TRUE(event.getAlarmOutActionList().empty());
    EXPECT_TRUE(event.getRecordActionParamList().empty());
    EXPECT_TRUE(event.getSMTPActionParamList().empty());

    // A list element that is present but empty also clears the list, here from three items to
    // none, but reports nothing. The absent source is silent here as well.
    VideoLostAlarmEvent lost;
    lost.setAlarmOutActionList(std::vector<AlarmOutAction>(3));
    mapper_kit::MapperLines quiet;
    ASSERT_TRUE(read<VideoLostAlarmEventXml>(
        "<VideoLostAlarmEvent><AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList />"
        "<RecordActionParamList /><SMTPActionParamList /></VideoLostAlarmEvent>",
        lost));
    EXPECT_EQ(quiet.take(), "");
    EXPECT_TRUE(lost.getAlarmOutActionList().empty());
}

TEST(NVRAlarmEventXmlTest, TheEventReplacesItsSourceAsAWhole)
{
    // Leaves out both the schedule and SourceName, so the two ways of reading can be told apart by
    // what remains afterwards. The upper-case TRUE also has to count as true.
    const char* const withoutSchedule = "<NVRIntelligenceAlarm SourceID=\"9\" EnableFlag=\"TRUE\" />";

    // Inside an event the source is read into a new record: its schedule ends empty.
    NVRIntelligenceAlarmEvent event = filledEvent();
    mapper_kit::MapperLines lines;
    ASSERT_TRUE(read<NVRIntelligenceAlarmEventXml>(
        std::string("<NVRIntelligenceAlarmEvent>") + withoutSchedule + "</NVRIntelligenceAlarmEvent>", event));
    // The text has no action lists, so lines are reported for them. They are dropped here because
    // this test is about the source.
    lines.take();
    EXPECT_EQ(event.getNVRIntelligenceAlarm().getSourceID(), 9);
    EXPECT_TRUE(event.getNVRIntelligenceAlarm().getEnableFlag());
    EXPECT_TRUE(event.getNVRIntelligenceAlarm().getAlarmTime().getScheduleTimeList().empty());

    // Read directly, the source keeps its schedule.
    NVRIntelligenceAlarm source = scheduledSource();
    ASSERT_TRUE(read<NVRIntelligenceAlarmXml>(withoutSchedule, source));
    EXPECT_EQ(source.getAlarmTime().getScheduleTimeList().size(), 1u);
    EXPECT_EQ(source.getSourceName(), "");

    // Items without a source child give events with a new source.
    std::vector<NVRIntelligenceAlarmEvent> events;
    mapper_kit::MapperLines more;
    ASSERT_TRUE(NVRIntelligenceAlarmEventXml().parseDomainXmlNode(
        mapper_kit::parse("<NVRIntelligenceAlarmEventList><SessionParam /><Event /></NVRIntelligenceAlarmEventList>"),
        events));
    more.take();
    // Both children count although their tags differ from each other and from the record's name,
    // so the list reader does not filter by tag.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].getNVRIntelligenceAlarm().getSourceID(), 0);
}

TEST(NVRAlarmEventXmlTest, SourceAttributesReadLeniently)
{
    struct Case {
        const char* text;
        bool enabled;
        int diskId;
    };
    // "TRUE" is accepted whatever its case, but "on" is not a true value. The last row spells the
    // attribute DiskId, which does not match DiskID, so the 3 is ignored and the field ends at 0.
    const Case cases[] = {
        {"<RecordAlarmSourceParam EnableFlag=\"TRUE\" DiskID=\"3\" />", true, 3},
        {"<RecordAlarmSourceParam EnableFlag=\"on\" />", false, 0},
        {"<RecordAlarmSourceParam DiskId=\"3\" />", false, 0},
    };
    for (const Case& c : cases) {
        RecordAlarmSourceParam source;
        // The values 7 and true differ from what an absent attribute gives, so an expected 0 or
        // false must come from the reader.
        source.setDiskID(7);
        source.setEnableFlag(true);
        ASSERT_TRUE(read<RecordAlarmSourceParamXml>(c.text, source));
        EXPECT_EQ(source.getEnableFlag(), c.enabled) << c.text;
        EXPECT_EQ(source.getDiskID(), c.diskId) << c.text;
    }
}

TEST(NVRAlarmEventXmlTest, UserEventReportsWhatItMisses)
{
    struct Case {
        const char* text;
        const char* userName;
        int eventId;
        const char* lines;
    };
    // Only an absent attribute is reported; a malformed number is not. "abc" reads as 0 and
    // "12abc" as its leading digits, 12, both without a line. The space before each line break is
    // part of the reported text and must stay.
    const Case cases[] = {
        {"<UserParamEvent EventId=\"4\" />", "", 4, "getProperty get UserName failed \n"},
        {"<UserParamEvent UserName=\"admin\" EventId=\"abc\" />", "admin", 0, ""},
        {"<UserParamEvent UserName=\"admin\" EventId=\"12abc\" />", "admin", 12, ""},
        {"<UserParamEvent />", "", 0, "getProperty get UserName failed \ngetProperty get EventId failed \n"},
    };
    for (const Case& c : cases) {
        UserParamEvent event;
        event.setUserName("old");
        event.setEventId(9);
        // A new collector for each case keeps the lines of one row out of the next comparison.
        mapper_kit::MapperLines lines;
        ASSERT_TRUE(read<UserParamEventXml>(c.text, event));
        EXPECT_EQ(lines.take(), c.lines) << c.text;
        EXPECT_EQ(event.getUserName(), c.userName) << c.text;
        EXPECT_EQ(event.getEventId(), c.eventId) << c.text;
    }
}

TEST(NVRAlarmEventXmlTest, RegisteredUnderTheirNumbers)
{
    mapper_kit::MapperLines lines;  // the events' items without action lists report them
    // The last name in a row is not derived from the element name: four rows use SessionParam and
    // one CloseVideo, and only RecordAlarmSourceParam repeats its own. Rows must not be made
    // uniform.
    expectRegisteredClasses({
        {5014, "NVRIntelligenceAlarm", "NVRIntelligenceAlarmList", "SessionParam"},
        {5020, "VideoLostAlarmParam", "VideoLostAlarmParamList", "SessionParam"},
        {5088, "RecordAlarmSourceParam", "RecordAlarmSourceParamList", "RecordAlarmSourceParam"},
        {5098, "NVRIntelligenceAlarmEvent", "NVRIntelligenceAlarmEventList", "SessionParam"},
        {5097, "VideoLostAlarmEvent", "VideoLostAlarmEventList", "SessionParam"},
        {5096, "UserParamEvent", "UserParamEventList", "CloseVideo"},
    });
    lines.take();
}

TEST(NVRAlarmEventXmlTest, RoundTrip)
{
    mapper_kit::MapperLines lines;
    // The family is given by its registration function, so the test itself lists no classes.
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerNVRAlarmEventXml));
    lines.take();
}
