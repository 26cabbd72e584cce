/*
 * Tests the mappers of PTZ timers with their time segments and of speed settings with their
 * stages. Besides the default texts, it shows how flags are read, that a nested date survives a
 * read without its element while a segment list does not, and that stages come back in the order
 * of the document. List entries are read under arbitrary names but written under the mapper's own
 * name.
 */
#include "DomainXml/Ptz/PTZTimerSpeedXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(PTZTimerSpeedXmlTest, ElementForms)
{
    // TimerDate is named in the braces as a nested single record; TimeSegmentList is a list and is
    // not.
    checkForms<PTZTimerXml>("PTZTimer",
                            "<PTZTimer EnableFlag=\"false\" ChannelId=\"0\" TimerMode=\"0\">\n"
                            "\t<TimerDate TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
                            "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
                            "\t<TimeSegmentList />\n"
                            "</PTZTimer>\n",
                            {"TimerDate"});
    checkForms<PTZTimerTimeSegmentXml>("PTZTimerTimeSegment",
                                       "<PTZTimerTimeSegment BeginTime=\"0\" EndTime=\"0\" PTZOperation=\"\" />\n");
    checkForms<PTZSpeedParamXml>("PTZSpeedParam",
                                 "<PTZSpeedParam PanStepPeriod=\"0\" TiltStepPeriod=\"0\" PanGotoMaxSpeed=\"0\" "
                                 "TiltGotoMaxSpeed=\"0\" MinSpeed=\"0\" MaxSpeed=\"0\" Enable=\"false\">\n"
                                 "\t<SpeedList />\n"
                                 "</PTZSpeedParam>\n");
    checkForms<PTZStageToSpeedParamXml>("PTZStageToSpeedParam",
                                        "<PTZStageToSpeedParam Stage=\"0\" PanSpeed=\"0\" TiltSpeed=\"0\" />\n");
}

TEST(PTZTimerSpeedXmlTest, SpeedReadsZeroNotTheNewRecordsThirtyTwo)
{
    // A new speed record starts at 32, so it has its own test instead of a place among the
    // all-zero forms.
    EXPECT_EQ((written<PTZSpeedXml>(PTZSpeed(), "PTZSpeed")), "<PTZSpeed ChannelId=\"0\" Speed=\"32\" />\n");
    PTZSpeed speed;
    // The missing Speed is read as 0 and replaces the initial 32; the read does not fall back to
    // the value of a new record.
    ASSERT_TRUE((read<PTZSpeedXml>("<PTZSpeed ChannelId=\"2\"/>", speed)));
    EXPECT_EQ(speed.getChannelId(), 2);
    EXPECT_EQ(speed.getSpeed(), 0);
}

TEST(PTZTimerSpeedXmlTest, TimerDateKeptSegmentsReplaced)
{
    PTZTimer timer;
    // Capital TRUE counts as true. The segment entry is called S, which shows that its name is not
    // checked.
    ASSERT_TRUE((read<PTZTimerXml>(
        "<T EnableFlag=\"TRUE\"><TimerDate Year=\"2024\"/><TimeSegmentList><S PTZOperation=\"preset 1\"/>"
        "</TimeSegmentList></T>",
        timer)));
    EXPECT_TRUE(timer.getEnableFlag());
    EXPECT_EQ(timer.getTimerDate().getYear(), 2024);
    ASSERT_EQ(timer.getTimeSegmentList().size(), 1u);
    EXPECT_EQ(timer.getTimeSegmentList()[0].getPTZOperation(), "preset 1");

    // The value 1 does not count as true, so the flag turns from true to false. With no child
    // elements, the year 2024 stays but the segment is removed.
    ASSERT_TRUE((read<PTZTimerXml>("<T EnableFlag=\"1\" TimerMode=\"3\"/>", timer)));
    EXPECT_FALSE(timer.getEnableFlag());
    EXPECT_EQ(timer.getTimerMode(), 3);
    EXPECT_EQ(timer.getTimerDate().getYear(), 2024);
    EXPECT_TRUE(timer.getTimeSegmentList().empty());
}

TEST(PTZTimerSpeedXmlTest, StagesInDocumentOrder)
{
    PTZSpeedParam param;
    // Entries A and B are both taken as stages and keep their order. B has no speeds, only its
    // stage number.
    ASSERT_TRUE((read<PTZSpeedParamXml>(
        "<P Enable=\"true\"><SpeedList><A Stage=\"1\" PanSpeed=\"10\" TiltSpeed=\"5\"/><B Stage=\"2\"/></SpeedList></P>",
        param)));
    // Both entries are indexed below, so a wrong size has to end the test here.
    ASSERT_EQ(param.getSpeedList().size(), 2u);
    EXPECT_EQ(param.getSpeedList()[0].getPanSpeed(), 10);
    EXPECT_EQ(param.getSpeedList()[1].getStage(), 2);
    EXPECT_TRUE(param.getEnable());

    DomainVectorContainer<PTZStageToSpeedParam> stages;
    stages.elements.resize(3);
    NodePtr n = node("PTZStageToSpeedParamList");
    ASSERT_TRUE(PTZStageToSpeedParamXml().createDomainXmlNode(stages, n));
    std::vector<NodePtr> items;
    // Fetches the children by the mapper's element name, so a count of three proves both the
    // number of entries and what they are called.
    ASSERT_TRUE(n->getChildNodesByName("PTZStageToSpeedParam", items));
    EXPECT_EQ(items.size(), 3u);
    PTZSpeed other;
    // PTZSpeed also carries a speed but is a different type, so the call through the base type is
    // refused.
    EXPECT_FALSE(PTZStageToSpeedParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(other), n));
}

TEST(PTZTimerSpeedXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<PTZTimerXml>("PTZTimer");
    mapper_kit::expectRegistered<PTZTimerTimeSegmentXml>("PTZTimerTimeSegment");
    mapper_kit::expectRegistered<PTZSpeedXml>("PTZSpeed");
    mapper_kit::expectRegistered<PTZSpeedParamXml>("PTZSpeedParam");
    mapper_kit::expectRegistered<PTZStageToSpeedParamXml>("PTZStageToSpeedParam");
}
