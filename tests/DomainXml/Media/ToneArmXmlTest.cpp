/*
 * Checks the tone arm mapper: default and filled output, how the flag and the channel attribute
 * are read, several records under one root, and registration. Flag texts ignore letter case, while
 * attribute names have to match exactly.
 */
#include "DomainXml/Media/ToneArmXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(ToneArmXmlTest, ElementForm)
{
    checkForms<ToneArmParamXml>("ToneArmParam", "<ToneArmParam ChannelId=\"0\" ToneArmEnableFlag=\"false\" "
                                                "ToneArmType=\"0\" Volume=\"0\" />\n");
    // Each number is different and the flag is on, so a swapped or dropped attribute would change
    // the text.
    ToneArmParam arm;
    arm.setChannelId(2);
    arm.setToneArmEnableFlag(true);
    arm.setToneArmType(1);
    arm.setVolume(50);
    EXPECT_EQ((written<ToneArmParamXml>(arm, "ToneArmParam")),
              "<ToneArmParam ChannelId=\"2\" ToneArmEnableFlag=\"true\" ToneArmType=\"1\" Volume=\"50\" />\n");
}

TEST(ToneArmXmlTest, FlagAndChannelReading)
{
    struct Case {
        const char* text;
        int32_t channel;
        bool enabled;
    };
    // The first two cases differ in the flag text alone: "TRUE" is on, "1" is off. The third
    // spells the channel ChannelID, which is not read, so the channel is 0 although the flag in
    // the same element is still taken.
    for (const Case& c : {Case{"<T ChannelId=\"4\" ToneArmEnableFlag=\"TRUE\"/>", 4, true},
                          Case{"<T ChannelId=\"4\" ToneArmEnableFlag=\"1\"/>", 4, false},
                          Case{"<T ChannelID=\"4\" ToneArmEnableFlag=\"true\"/>", 0, true}}) {
        ToneArmParam arm;
        ASSERT_TRUE((read<ToneArmParamXml>(c.text, arm)));
        EXPECT_EQ(arm.getChannelId(), c.channel) << c.text;
        EXPECT_EQ(arm.getToneArmEnableFlag(), c.enabled) << c.text;
    }
}

// The text of the configuration item "ToneArm": one "ToneArmParam" per channel.
TEST(ToneArmXmlTest, ItemText)
{
    // The first arm keeps its default channel 0 and the second gets 1, which makes the order of
    // the children visible.
    std::vector<ToneArmParam> arms(2);
    arms[1].setChannelId(1);
    // The root has the same name as its children but no attributes, because the vector form fills
    // in children alone.
    NodePtr root = node("ToneArmParam");
    ASSERT_TRUE(ToneArmParamXml().createDomainXmlNode(arms, root));
    EXPECT_EQ(mapper_kit::print(root),
              "<ToneArmParam>\n"
              "\t<ToneArmParam ChannelId=\"0\" ToneArmEnableFlag=\"false\" ToneArmType=\"0\" Volume=\"0\" />\n"
              "\t<ToneArmParam ChannelId=\"1\" ToneArmEnableFlag=\"false\" ToneArmType=\"0\" Volume=\"0\" />\n"
              "</ToneArmParam>\n");
    std::vector<ToneArmParam> back;
    // A root without children is a valid empty configuration: parsing succeeds and adds nothing.
    EXPECT_TRUE(ToneArmParamXml().parseDomainXmlNode(node("ToneArmParam"), back));
    EXPECT_TRUE(back.empty());
}

TEST(ToneArmXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<ToneArmParamXml>("ToneArmParam");
}
