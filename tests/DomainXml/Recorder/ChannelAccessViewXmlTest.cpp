// Channel access parameters, a camera's on-screen display settings and the layout played last.

#include "DomainXml/Recorder/ChannelAccessViewXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Written exactly as the mapper prints it, with the final newline, since one test compares output
// against it. Another test places it inside a parent element, where that newline is mere white
// space. The port 65535 is the largest that fits in sixteen bits.
const char* const kChannel =
    "<ChannelAccessParam ChannelId=\"4\" LocalChannelName=\"Yard\" HostIp=\"127.0.0.9\" Port=\"65535\" "
    "RemoteChannelId=\"1\" Protocol=\"2\" UserId=\"viewer\" Passwd=\"secret\" DeviceId=\"cam-4\" DeviceType=\"3\" "
    "MACAddress=\"00:11:22:33:44:55\" />\n";

} // namespace

// Fixes attribute order and the values of untouched records. The tests further down rely on the
// same defaults when they compare a reset channel with a new one.
TEST(ChannelAccessViewXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<ChannelAccessParamXml>(ChannelAccessParam(), "ChannelAccessParam"),
              "<ChannelAccessParam ChannelId=\"0\" LocalChannelName=\"\" HostIp=\"\" Port=\"0\" RemoteChannelId=\"0\" "
              "Protocol=\"0\" UserId=\"\" Passwd=\"\" DeviceId=\"\" DeviceType=\"0\" MACAddress=\"\" />\n");
    EXPECT_EQ(written<LastPlayLayoutXml>(LastPlayLayout(), "LastPlayLayout"),
              "<LastPlayLayout LayoutName=\"\" AccessType=\"0\" />\n");
}

// Follows the settings from an empty record through a list payload and back, then reads a sparse
// element into a filled record to show what is kept and what is cleared.
TEST(ChannelAccessViewXmlTest, CameraOverlaySettings)
{
    const char* const empty =
        "<OSDUserParam CameraId=\"0\">\n"
        "\t<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" ChannelId=\"0\">\n"
        "\t\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
        "\t\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
        "\t</OSDGlobalParam>\n"
        "\t<CanvasProperList />\n"
        "</OSDUserParam>\n";
    EXPECT_EQ(written<OSDUserParamXml>(OSDUserParam(), "OSDUserParam"), empty);

    // Only the time format gets a value of its own. The 3 is what the last part of the test looks
    // for after a read that doesn't mention these parameters.
    OSDGlobalParam global;
    global.setTimeFormatID(3);
    OSDUserParam user;
    user.setCameraId(2);
    user.setOSDGlobalParam(global);
    // Two default entries are enough, because the checks below look at their number and at the
    // text as a whole.
    user.setCanvasProperList(std::vector<CanvasProper>(2));

    // The OSD item's payload: the list operations on its root "OSD".
    const std::string payload = writtenList<OSDUserParamXml>(std::vector<OSDUserParam>{user}, "OSD");
    // Starts before the read, so the empty result means that the mapper reports nothing about a
    // payload it wrote itself.
    mapper_kit::MapperLines lines;
    std::vector<OSDUserParam> readBack;
    ASSERT_TRUE(OSDUserParamXml().parseDomainXmlNode(mapper_kit::parse(payload), readBack));
    EXPECT_EQ(lines.take(), "");
    ASSERT_EQ(readBack.size(), 1u);
    EXPECT_EQ(readBack[0].getCanvasProperList().size(), 2u);
    // Writing the list again and comparing the whole text also covers the nested colours and
    // canvas fields, which have no checks of their own here.
    EXPECT_EQ(writtenList<OSDUserParamXml>(readBack, "OSD"), payload);

    // The two missing children are treated differently. The nested OSDGlobalParam stays as it was,
    // with time format 3, while the canvas list goes from two entries to none. Code that reuses a
    // record must allow for both.
    ASSERT_TRUE(read<OSDUserParamXml>("<OSDUserParam CameraId=\"5\" />", user));
    EXPECT_EQ(user.getCameraId(), 5);
    EXPECT_EQ(user.getOSDGlobalParam().getTimeFormatID(), 3);
    EXPECT_TRUE(user.getCanvasProperList().empty());
}

TEST(ChannelAccessViewXmlTest, ChannelTravelsBothWaysAndResetsWhenEmpty)
{
    ChannelAccessParam channel;
    ASSERT_TRUE(read<ChannelAccessParamXml>(kChannel, channel));
    EXPECT_EQ(channel.getPort(), 65535);
    EXPECT_EQ(written<ChannelAccessParamXml>(channel, "ChannelAccessParam"), kChannel);

    // The channel still holds the values of the first read, so equality with a new record proves
    // that each printed attribute is reset when absent.
    ASSERT_TRUE(read<ChannelAccessParamXml>("<ChannelAccessParam />", channel));
    EXPECT_EQ(written<ChannelAccessParamXml>(channel, "ChannelAccessParam"),
              written<ChannelAccessParamXml>(ChannelAccessParam(), "ChannelAccessParam"));
}

// Out-of-range ports are cut down, not refused: 70000 - 65536 = 4464, -1 has all sixteen bits set
// and gives 65535, and 65536 leaves 0. The read succeeds each time.
TEST(ChannelAccessViewXmlTest, PortKeepsItsLowSixteenBits)
{
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {{"70000", 4464}, {"-1", 65535}, {"65536", 0}, {"8000", 8000}};
    for (const Case& c : cases) {
        ChannelAccessParam channel;
        // The root is called C, which shows that reading a single record doesn't depend on the
        // element's tag.
        ASSERT_TRUE(read<ChannelAccessParamXml>(std::string("<C Port=\"") + c.text + "\" />", channel));
        EXPECT_EQ(channel.getPort(), c.expected) << c.text;
    }
}

TEST(ChannelAccessViewXmlTest, ItemPayloadReadsChildrenOfAnyTagAndAppends)
{
    // The vector starts with one channel and the payload has two children, so a size of 3 shows
    // that the list form appends. The new channels are at 1 and 2; a caller who wants only the
    // payload has to start with an empty vector.
    std::vector<ChannelAccessParam> channels(1);
    ASSERT_TRUE(ChannelAccessParamXml().parseDomainXmlNode(
        mapper_kit::parse(std::string("<ChannelAccessParam>") + kChannel + "<Other ChannelId=\"5\" /></ChannelAccessParam>"),
        channels));
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[1].getChannelId(), 4);
    EXPECT_EQ(channels[2].getChannelId(), 5);
    // No channels still makes a valid payload: the bare root, closed in itself.
    EXPECT_EQ(writtenList<ChannelAccessParamXml>(std::vector<ChannelAccessParam>{}, "ChannelAccessParam"),
              "<ChannelAccessParam />\n");

    // The stored 2 must become 0, because the element names a layout but no access type.
    LastPlayLayout last;
    last.setAccessType(2);
    ASSERT_TRUE(read<LastPlayLayoutXml>("<LastPlayLayout LayoutName=\"Four\" />", last));
    EXPECT_EQ(last.getLayoutName(), "Four");
    EXPECT_EQ(last.getAccessType(), 0);
}

// Ties each number to its record and list names, which the direct mapper calls above never go
// through.
TEST(ChannelAccessViewXmlTest, RegisteredUnderTheirNumbers)
{
    expectRegisteredClasses({
        {5005, "ChannelAccessParam", "ChannelAccessParamList", "ChannelAccessParam"},
        {5072, "OSDUserParam", "OSDUserParamList", "OSDUserParam"},
        {5050, "LastPlayLayout", "LastPlayLayoutList", "LastPlayLayout"},
    });
}

// Runs over the family as its registration function defines it, so types are not named again here.
TEST(ChannelAccessViewXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerChannelAccessViewXml));
}
