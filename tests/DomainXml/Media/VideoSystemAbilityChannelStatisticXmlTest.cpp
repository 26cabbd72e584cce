/*
 * Tests video systems with their frequencies, the ability list and the channel statuses in both
 * directions. The main point is that two kinds of list behave differently on reading: the
 * frequencies, which are plain numbers, survive a missing or unusable list, while the list of
 * ability records is emptied. The statuses show how values outside their small range are cut.
 */
#include "DomainXml/Media/VideoSystemAbilityChannelStatisticXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(VideoSystemAbilityChannelStatisticXmlTest, ElementForms)
{
    checkForms<VideoSystemXml>("VideoSystem", "<VideoSystem VideoSystemId=\"0\" VideoSystemName=\"\">\n"
                                              "\t<VideoFrequencyList />\n"
                                              "</VideoSystem>\n");
    checkForms<VideoAbilityXml>("VideoAbility", "<VideoAbility>\n"
                                                "\t<VideoAbilityParamList />\n"
                                                "</VideoAbility>\n");
    checkForms<VideoChannelStatisticXml>("VideoChannelStatistic",
                                         "<VideoChannelStatistic CameraId=\"0\" RecordStatus=\"0\" CaptureStatus=\"0\" "
                                         "SignalStatus=\"0\" HardwareStatus=\"0\" BitRate=\"0\" />\n");
}

TEST(VideoSystemAbilityChannelStatisticXmlTest, FrequenciesArePlainValues)
{
    VideoSystem system;
    // Each plain number needs an element of its own, so it is wrapped in one whose tag and
    // attribute are both called VideoFrequency.
    system.setVideoFrequencyList({50, 60});
    EXPECT_EQ((written<VideoSystemXml>(system, "VideoSystem")),
              "<VideoSystem VideoSystemId=\"0\" VideoSystemName=\"\">\n"
              "\t<VideoFrequencyList>\n"
              "\t\t<VideoFrequency VideoFrequency=\"50\" />\n"
              "\t\t<VideoFrequency VideoFrequency=\"60\" />\n"
              "\t</VideoFrequencyList>\n"
              "</VideoSystem>\n");

    struct Case {
        const char* text;
        std::vector<int32_t> frequencies;
    };
    // The old list is given up as soon as one VideoFrequency child is found. Children with other
    // names neither count as an item nor add a value. An item without its attribute adds nothing,
    // which is why the fourth row ends empty instead of kept. In the last row 25 and 30 are taken
    // and the 1 between them is skipped.
    const Case cases[] = {
        {"<S/>", {50, 60}},                                            // missing: kept
        {"<S><VideoFrequencyList/></S>", {50, 60}},                    // no item: kept
        {"<S><VideoFrequencyList><Other VideoFrequency=\"1\"/></VideoFrequencyList></S>", {50, 60}},
        {"<S><VideoFrequencyList><VideoFrequency/></VideoFrequencyList></S>", {}},  // items without values
        {"<S><VideoFrequencyList><VideoFrequency VideoFrequency=\"25\"/><Other VideoFrequency=\"1\"/>"
         "<VideoFrequency VideoFrequency=\"30\"/></VideoFrequencyList></S>",
         {25, 30}},
    };
    for (const Case& c : cases) {
        // Every row starts from a new copy holding 50 and 60; reading into one shared record would
        // let a row inherit the result of the row before.
        VideoSystem readBack = system;
        ASSERT_TRUE((read<VideoSystemXml>(c.text, readBack)));
        EXPECT_EQ(readBack.getVideoFrequencyList(), c.frequencies) << c.text;
    }
}

TEST(VideoSystemAbilityChannelStatisticXmlTest, AbilityListAndStatuses)
{
    VideoAbility ability;
    // The child is tagged P and still becomes an item, so tags are not compared here as they are
    // for the frequencies.
    ASSERT_TRUE((read<VideoAbilityXml>("<A><VideoAbilityParamList><P ChannelId=\"2\"/></VideoAbilityParamList></A>",
                                           ability)));
    ASSERT_EQ(ability.getVideoAbilityParamList().size(), 1u);
    EXPECT_EQ(ability.getVideoAbilityParamList()[0].getChannelId(), 2);
    // Unlike the frequencies, a missing list element clears the records read above.
    ASSERT_TRUE((read<VideoAbilityXml>("<A/>", ability)));
    EXPECT_TRUE(ability.getVideoAbilityParamList().empty());

    VideoChannelStatistic statistic;
    // The statuses keep only the low eight bits: 256 becomes 0 and -1 becomes 255. A status of 256
    // therefore cannot be told from 0 after the read.
    ASSERT_TRUE((read<VideoChannelStatisticXml>("<S RecordStatus=\"256\" CaptureStatus=\"-1\"/>", statistic)));
    EXPECT_EQ(statistic.getRecordStatus(), 0);
    EXPECT_EQ(statistic.getCaptureStatus(), 255);
}

TEST(VideoSystemAbilityChannelStatisticXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    // Only the three outer records are listed; the frequencies are plain numbers and have no
    // mapper in these tests.
    mapper_kit::expectRegistered<VideoSystemXml>("VideoSystem");
    mapper_kit::expectRegistered<VideoAbilityXml>("VideoAbility");
    mapper_kit::expectRegistered<VideoChannelStatisticXml>("VideoChannelStatistic");
}
