// The record mode, requests about recording channels, channel streams and channel names.

#include "DomainXml/Recorder/RecordingChannelStreamXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(RecordingChannelStreamXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<RecordModeXml>(RecordMode(), "RecordMode"), "<RecordMode RecordMode=\"0\" />\n");
    // The list element is spelled ChannelInfolist, with a small l in "list", and is printed even
    // when it holds nothing.
    EXPECT_EQ(written<RecordChannelReqXml>(RecordChannelReq(), "RecordChannelReq"),
              "<RecordChannelReq BeginDate=\"\" RecordChannelType=\"0\">\n\t<ChannelInfolist />\n</RecordChannelReq>\n");
    EXPECT_EQ(written<ChannelNameXml>(ChannelName(), "ChannelName"), "<ChannelName ChannelName=\"\" />\n");
    EXPECT_EQ(written<ChannelStreamParamXml>(ChannelStreamParam(), "ChannelStreamParam"),
              "<ChannelStreamParam ChannelID=\"0\">\n\t<AVStreamParamVec />\n\t<SVCStreamParamVec />\n"
              "</ChannelStreamParam>\n");
}

TEST(RecordingChannelStreamXmlTest, ChannelRequestReadsOnlyItsLowerCaseList)
{
    // The text serves as input and as expected output, so its tabs, line breaks and attribute
    // order have to match the writer's exactly.
    const char* const text =
        "<RecordChannelReq BeginDate=\"2024-01-01\" RecordChannelType=\"2\">\n"
        "\t<ChannelInfolist>\n"
        "\t\t<ChannelInfo LocalChannelID=\"3\" State=\"1\" ChannelName=\"Yard\" DeviceID=\"cam-3\" DeviceType=\"1\" />\n"
        "\t</ChannelInfolist>\n"
        "</RecordChannelReq>\n";
    RecordChannelReq request;
    ASSERT_TRUE(read<RecordChannelReqXml>(text, request));
    ASSERT_EQ(request.getChannelInfolist().size(), 1u);
    EXPECT_EQ(written<RecordChannelReqXml>(request, "RecordChannelReq"), text);

    // Reads into the request that already holds one channel and a date. ChannelInfoList differs
    // from the expected name by one capital letter, so it counts as absent, and here an absent
    // list empties the field: one channel becomes none. The absent BeginDate is cleared too.
    ASSERT_TRUE(read<RecordChannelReqXml>(
        "<RecordChannelReq><ChannelInfoList><ChannelInfo LocalChannelID=\"3\" /></ChannelInfoList></RecordChannelReq>",
        request));
    EXPECT_TRUE(request.getChannelInfolist().empty());
    EXPECT_EQ(request.getBeginDate(), "");
}

TEST(RecordingChannelStreamXmlTest, ChannelStreamsKeepAListThatIsMissing)
{
    struct Case {
        const char* text;
        std::size_t streams;
        std::size_t svcStreams;
        int channel;
    };
    // An absent list keeps its items, in contrast to the channel request above. The first row
    // therefore stays at 2 and 1. In the second, a present but empty list goes from 2 to 0. In the
    // third, three children replace the one old item, giving 3 and not 4, whatever their tags. The
    // channel is an attribute and does not keep its 5: "12ab" gives 12, while "ab" and an absent
    // attribute give 0.
    const Case cases[] = {
        {"<ChannelStreamParam ChannelID=\"12ab\" />", 2, 1, 12},
        {"<ChannelStreamParam ChannelID=\"ab\"><AVStreamParamVec /></ChannelStreamParam>", 0, 1, 0},
        {"<ChannelStreamParam><SVCStreamParamVec><S /><T /><U /></SVCStreamParamVec></ChannelStreamParam>", 2, 3, 0},
    };
    for (const Case& c : cases) {
        ChannelStreamParam streams;
        streams.setChannelID(5);
        streams.setAVStreamParamVec(std::vector<AVStreamParam>(2));
        streams.setSVCStreamParamVec(std::vector<SVCStreamParam>(1));
        ASSERT_TRUE(read<ChannelStreamParamXml>(c.text, streams));
        EXPECT_EQ(streams.getAVStreamParamVec().size(), c.streams) << c.text;
        EXPECT_EQ(streams.getSVCStreamParamVec().size(), c.svcStreams) << c.text;
        EXPECT_EQ(streams.getChannelID(), c.channel) << c.text;
    }
}

TEST(RecordingChannelStreamXmlTest, EmptyElementsResetTheOneField)
{
    RecordMode mode;
    // The field is set first, so the 0 below shows a reset and not a value that was never touched.
    mode.setRecordMode(3);
    ASSERT_TRUE(read<RecordModeXml>("<RecordMode />", mode));
    EXPECT_EQ(mode.getRecordMode(), 0);
    ChannelName name;
    name.setChannelName("Yard");
    ASSERT_TRUE(read<ChannelNameXml>("<ChannelName />", name));
    EXPECT_EQ(name.getChannelName(), "");

    // The second child is called Name, yet it becomes a record: the list reader goes by position
    // and not by tag.
    std::vector<ChannelName> names;
    ASSERT_TRUE(ChannelNameXml().parseDomainXmlNode(
        mapper_kit::parse("<ChannelNameList><ChannelName ChannelName=\"A\" /><Name ChannelName=\"B\" /></ChannelNameList>"),
        names));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].getChannelName(), "B");
}

TEST(RecordingChannelStreamXmlTest, RegisteredUnderTheirNumbers)
{
    // All four classes use their own element name as the last name in the row.
    expectRegisteredClasses({
        {5099, "RecordMode", "RecordModeList", "RecordMode"},
        {5043, "RecordChannelReq", "RecordChannelReqList", "RecordChannelReq"},
        {5007, "ChannelStreamParam", "ChannelStreamParamList", "ChannelStreamParam"},
        {5049, "ChannelName", "ChannelNameList", "ChannelName"},
    });
}

TEST(RecordingChannelStreamXmlTest, RoundTrip)
{
    // Lines reported during the round trip are not collected here, only the differences are
    // checked.
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerRecordingChannelStreamXml));
}
