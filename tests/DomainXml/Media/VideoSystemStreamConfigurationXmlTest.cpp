/*
 * Checks the XML of video system settings, stream configuration, encode abilities and display
 * flags. Exact default texts come first, then number conversion for the frame rate, then reads
 * with attribute names that differ slightly from the expected ones. Names are matched letter by
 * letter, so a near miss is ignored without an error and the field gets its default. The last
 * tests write a container as a list and check the registered names.
 */
#include "DomainXml/Media/VideoSystemStreamConfigurationXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(VideoSystemStreamConfigurationXmlTest, ElementForms)
{
    // VideoSystemParam is a single nested record, so it is written with its defaults and named in
    // the last argument.
    checkForms<CameraVideoSystemXml>("CameraVideoSystem",
                                     "<CameraVideoSystem ChannelId=\"0\">\n"
                                     "\t<VideoSystemParam VideoSystemId=\"0\" Frequency=\"0\" />\n"
                                     "</CameraVideoSystem>\n",
                                     {"VideoSystemParam"});
    // FrameRate is a real number in this record, while the stream settings inside
    // VideoStreamResponseInfo write it as a whole number.
    checkForms<StreamConfigureXml>("StreamConfigure",
                                   "<StreamConfigure StreamId=\"0\" StreamName=\"\" VideoWidth=\"0\" VideoHeight=\"0\" "
                                   "FrameRate=\"0.000000\" BitRateType=\"0\" BitRate=\"0\" Quality=\"0\" "
                                   "IFrameInterval=\"0\" IFrameIntervalUnit=\"0\" VideoEncoderType=\"0\" "
                                   "VideoEncodeLevel=\"0\" AudioEncoderType=\"0\" ResolutionId=\"0\" />\n");
    checkForms<StreamEncodeAbilityXml>("StreamEncodeAbility", "<StreamEncodeAbility StreamId=\"0\">\n"
                                                              "\t<StreamEncodeAbilityItemList />\n"
                                                              "</StreamEncodeAbility>\n");
    // StreamlInfo and DispalyInfoShowFlag are spelled this way in the expected text, so the
    // spelling is part of the format being checked.
    checkForms<StreamlInfoXml>("StreamlInfo", "<StreamlInfo ChannelId=\"0\" StreamId=\"0\" />\n");
    checkForms<SpecialCustomXml>("SpecialCustom",
                                 "<SpecialCustom DispalyInfoShowFlag=\"false\" StreamNameShowFlag=\"false\" "
                                 "EncodeTypeShowFlag=\"false\" ResolutionNameShowFlag=\"false\" "
                                 "FrameRateShowFlag=\"false\" BitRateShowFlag=\"false\" />\n");
}

TEST(VideoSystemStreamConfigurationXmlTest, FrameRateIsARealNumber)
{
    // One row holds the text that is read, the number it must give and the text written from that
    // number.
    struct Case {
        const char* text;
        double rate;
        const char* written;
    };
    // Output has six decimals whatever the input looked like, so "25" comes back as "25.000000".
    // The row "fast" shows that unreadable text gives 0.0 and does not fail the read.
    for (const Case& c : {Case{"29.97", 29.97, "29.970000"}, Case{"25", 25.0, "25.000000"},
                          Case{"12.5", 12.5, "12.500000"}, Case{"fast", 0.0, "0.000000"}}) {
        StreamConfigure stream;
        // No row expects 7, so a read that left the field untouched would be noticed, even for
        // "fast".
        stream.setFrameRate(7.0);
        NodePtr n = node("StreamConfigure");
        n->setProperty("FrameRate", c.text);
        ASSERT_TRUE(StreamConfigureXml().parseDomainXmlNode(n, stream));
        EXPECT_DOUBLE_EQ(stream.getFrameRate(), c.rate) << c.text;
        NodePtr out = node("S");
        ASSERT_TRUE(StreamConfigureXml().createDomainXmlNode(stream, out));
        // Starts empty, which matches no row, so a missing attribute fails the comparison as well
        // as the getProperty check.
        std::string rate;
        EXPECT_TRUE(out->getProperty("FrameRate", rate));
        EXPECT_EQ(rate, c.written);
    }
}

TEST(VideoSystemStreamConfigurationXmlTest, SpellingsOfTheDevice)
{
    SpecialCustom custom;
    // DisplayInfoShowFlag is not the key, so its "true" is ignored and the flag stays false.
    // BitRateShowFlag on the same element is read, which shows that the element itself was
    // processed.
    ASSERT_TRUE((read<SpecialCustomXml>("<S DisplayInfoShowFlag=\"true\" BitRateShowFlag=\"true\"/>", custom)));
    EXPECT_FALSE(custom.getDispalyInfoShowFlag());
    EXPECT_TRUE(custom.getBitRateShowFlag());

    CameraVideoSystem system;
    // Upper and lower case matter: ChannelID is not ChannelId, so the 3 is dropped and the read
    // still succeeds.
    ASSERT_TRUE((read<CameraVideoSystemXml>("<C ChannelID=\"3\"/>", system)));
    EXPECT_EQ(system.getChannelId(), 0);
    StreamlInfo info;
    ASSERT_TRUE((read<StreamlInfoXml>("<S ChannelId=\"3\" StreamId=\"1\"/>", info)));
    EXPECT_EQ(info.getChannelId(), 3);
    EXPECT_EQ(info.getStreamId(), 1);

    StreamEncodeAbility ability;
    // The item is accepted under the tag I, and its ResolutionId stays one text, "1,2", instead of
    // being split into numbers.
    ASSERT_TRUE((read<StreamEncodeAbilityXml>(
        "<A StreamId=\"1\"><StreamEncodeAbilityItemList><I VideoEncoderType=\"2\" ResolutionId=\"1,2\"/>"
        "</StreamEncodeAbilityItemList></A>",
        ability)));
    ASSERT_EQ(ability.getStreamEncodeAbilityItemList().size(), 1u);
    EXPECT_EQ(ability.getStreamEncodeAbilityItemList()[0].getResolutionId(), "1,2");
    // A missing item list empties the record that was filled by the read above.
    ASSERT_TRUE((read<StreamEncodeAbilityXml>("<A StreamId=\"1\"/>", ability)));
    EXPECT_TRUE(ability.getStreamEncodeAbilityItemList().empty());
}

TEST(VideoSystemStreamConfigurationXmlTest, StreamListForm)
{
    DomainVectorContainer<StreamConfigure> list;
    list.elements.resize(2);
    // Different ids on the two elements let the check on the second child prove that the written
    // order follows the container.
    list.elements[0].setStreamId(1);
    list.elements[1].setStreamId(2);
    NodePtr n = node("StreamConfigureList");
    ASSERT_TRUE(StreamConfigureXml().createDomainXmlNode(list, n));
    std::vector<NodePtr> children;
    ASSERT_TRUE(n->getChildNodesByName("StreamConfigure", children));
    ASSERT_EQ(children.size(), 2u);
    // The result of getProperty is not checked; a missing StreamId would leave 0 here and fail the
    // comparison with 2.
    int id = 0;
    children[1]->getProperty("StreamId", &id);
    EXPECT_EQ(id, 2);
}

TEST(VideoSystemStreamConfigurationXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    // The same five mappers as in ElementForms, each under the element name used there.
    mapper_kit::expectRegistered<CameraVideoSystemXml>("CameraVideoSystem");
    mapper_kit::expectRegistered<StreamConfigureXml>("StreamConfigure");
    mapper_kit::expectRegistered<StreamEncodeAbilityXml>("StreamEncodeAbility");
    mapper_kit::expectRegistered<StreamlInfoXml>("StreamlInfo");
    mapper_kit::expectRegistered<SpecialCustomXml>("SpecialCustom");
}
