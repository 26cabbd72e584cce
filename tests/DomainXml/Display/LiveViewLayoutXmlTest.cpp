// Live-view layouts: a layout holds windows, a window holds channels; the layout models of
// a recorder's layout ability stand alone.

#include "DomainXml/Display/LiveViewLayoutXml.h"
#include "DomainXml/Records/LiveVideoLayoutXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Text form of the record that fullLayout() builds. The two must change together, since the tests
// compare them character for character, including tabs, attribute order and the final line break.
const char* const kFullLayout =
    "<LiveVideoLayout LayoutName=\"Front door\" UserName=\"admin\" AccessControlType=\"1\" LayoutMode=\"4\" "
    "LayoutWindowNum=\"4\" CycleScanInterval=\"30\">\n"
    "\t<LayoutWindowList>\n"
    "\t\t<LayoutWindow WinId=\"2\">\n"
    "\t\t\t<LiveVideoChannelList>\n"
    "\t\t\t\t<LiveVideoChannel DeviceID=\"cam-7\" ChannelID=\"3\" />\n"
    "\t\t\t</LiveVideoChannelList>\n"
    "\t\t</LayoutWindow>\n"
    "\t</LayoutWindowList>\n"
    "</LiveVideoLayout>\n";

// Fills the records from the inside out: the braces copy the channel into the window's list and
// the window into the layout's, so a change made to either after that point would not reach the
// layout.
LiveVideoLayout fullLayout()
{
    LiveVideoChannel channel;
    channel.setDeviceID("cam-7");
    channel.setChannelID(3);
    LayoutWindow window;
    window.setWinId(2);
    window.setLiveVideoChannelList({channel});
    LiveVideoLayout layout;
    layout.setLayoutName("Front door");
    layout.setUserName("admin");
    layout.setAccessControlType(1);
    layout.setLayoutMode(4);
    layout.setLayoutWindowNum(4);
    layout.setCycleScanInterval(30);
    layout.setLayoutWindowList({window});
    return layout;
}

} // namespace

TEST(LiveViewLayoutXmlTest, DefaultRecordsPrintExactly)
{
    // The second argument names the root element; the names of the attributes and of the nested
    // list come from the mapper. An empty list still gets an element of its own, in the short
    // form.
    EXPECT_EQ(written<LiveVideoLayoutXml>(LiveVideoLayout(), "LiveVideoLayout"),
              "<LiveVideoLayout LayoutName=\"\" UserName=\"\" AccessControlType=\"0\" LayoutMode=\"0\" "
              "LayoutWindowNum=\"0\" CycleScanInterval=\"0\">\n"
              "\t<LayoutWindowList />\n"
              "</LiveVideoLayout>\n");
    EXPECT_EQ(written<LayoutWindowXml>(LayoutWindow(), "LayoutWindow"),
              "<LayoutWindow WinId=\"0\">\n\t<LiveVideoChannelList />\n</LayoutWindow>\n");
    EXPECT_EQ(written<LiveVideoChannelXml>(LiveVideoChannel(), "LiveVideoChannel"),
              "<LiveVideoChannel DeviceID=\"\" ChannelID=\"0\" />\n");
    EXPECT_EQ(written<LayoutModelXml>(LayoutModel(), "LayoutModel"), "<LayoutModel ModelId=\"0\" PicNumber=\"0\" />\n");
}

TEST(LiveViewLayoutXmlTest, FullTreeTravelsBothWays)
{
    EXPECT_EQ(written<LiveVideoLayoutXml>(fullLayout(), "LiveVideoLayout"), kFullLayout);
    // Starts from a default record, so a value that reading dropped would show up as 0 or empty in
    // the text written next. Comparing texts checks the whole tree at once, without a
    // field-by-field comparison.
    LiveVideoLayout readBack;
    ASSERT_TRUE(read<LiveVideoLayoutXml>(kFullLayout, readBack));
    EXPECT_EQ(written<LiveVideoLayoutXml>(readBack, "LiveVideoLayout"), kFullLayout);
}

TEST(LiveViewLayoutXmlTest, ElementWithoutAttributesOrWindowsResetsTheLayout)
{
    // A full layout to begin with: a field that reading left alone would keep its old value and
    // spoil the comparison with a default layout below.
    LiveVideoLayout layout = fullLayout();
    ASSERT_TRUE(read<LiveVideoLayoutXml>("<LiveVideoLayout />", layout));
    EXPECT_EQ(written<LiveVideoLayoutXml>(layout, "LiveVideoLayout"),
              written<LiveVideoLayoutXml>(LiveVideoLayout(), "LiveVideoLayout"));

    // The same rule for a channel on its own: missing attributes set the fields to "" and 0, they
    // do not keep "cam-7" and 3.
    LiveVideoChannel channel;
    channel.setDeviceID("cam-7");
    channel.setChannelID(3);
    ASSERT_TRUE(read<LiveVideoChannelXml>("<LiveVideoChannel />", channel));
    EXPECT_STREQ(channel.getDeviceID().c_str(), "");
    EXPECT_EQ(channel.getChannelID(), 0);
}

TEST(LiveViewLayoutXmlTest, NumbersAndNamesAsTheDeviceSpellsThem)
{
    struct Case {
        const char* text;
        int modelId;
        int picNumber;
    };
    // The leading number counts: "12abc" gives 12, and in " -9" the blank is skipped and the sign
    // taken. Text that does not start with a number gives 0. In the last row the zeros have
    // another cause: both attributes count as missing.
    const Case cases[] = {
        {"<LayoutModel ModelId=\"12abc\" PicNumber=\" -9\" />", 12, -9},
        {"<LayoutModel ModelId=\"abc\" PicNumber=\"x1\" />", 0, 0},
        {"<LayoutModel ModelID=\"5\" picNumber=\"6\" />", 0, 0},  // names are case-sensitive
    };
    for (const Case& c : cases) {
        LayoutModel model;
        // 77 occurs in none of the inputs, so an expected 0 must have been stored by reading and
        // cannot be an old value.
        model.setModelId(77);
        model.setPicNumber(77);
        ASSERT_TRUE(read<LayoutModelXml>(c.text, model)) << c.text;
        EXPECT_EQ(model.getModelId(), c.modelId) << c.text;
        EXPECT_EQ(model.getPicNumber(), c.picNumber) << c.text;
    }

    LiveVideoChannel channel;
    // The channel's attributes end in "ID"; spelled with "Id" they are passed over, the fields get
    // their defaults and reading still reports success.
    ASSERT_TRUE(read<LiveVideoChannelXml>("<LiveVideoChannel DeviceId=\"cam\" ChannelId=\"3\" />", channel));
    EXPECT_STREQ(channel.getDeviceID().c_str(), "");
    EXPECT_EQ(channel.getChannelID(), 0);
}

TEST(LiveViewLayoutXmlTest, ListItemsAreReadWhateverTheirTag)
{
    LiveVideoLayout layout;
    // "Pane" stands where "LayoutWindow" would be written. Reading goes by the position inside the
    // list element, so the item becomes a window and its WinId is taken.
    ASSERT_TRUE(read<LiveVideoLayoutXml>(
        "<LiveVideoLayout><LayoutWindowList><Pane WinId=\"5\" /></LayoutWindowList></LiveVideoLayout>", layout));
    ASSERT_EQ(layout.getLayoutWindowList().size(), 1u);
    EXPECT_EQ(layout.getLayoutWindowList()[0].getWinId(), 5);
    // The pane has no channel list element, which gives an empty list and does not make the window
    // fail.
    EXPECT_TRUE(layout.getLayoutWindowList()[0].getLiveVideoChannelList().empty());
}

TEST(LiveViewLayoutXmlTest, ListFormsNameTheirItemsAndAppend)
{
    LayoutModel a;
    a.setModelId(1);
    a.setPicNumber(4);
    LayoutModel b;
    b.setModelId(2);
    b.setPicNumber(9);
    // The caller names the list element, while the mapper names each item "LayoutModel". Items
    // follow the order of the vector.
    EXPECT_EQ(writtenList<LayoutModelXml>(std::vector<LayoutModel>{a, b}, "LayoutModelList"),
              "<LayoutModelList>\n"
              "\t<LayoutModel ModelId=\"1\" PicNumber=\"4\" />\n"
              "\t<LayoutModel ModelId=\"2\" PicNumber=\"9\" />\n"
              "</LayoutModelList>\n");
    EXPECT_EQ(writtenList<LayoutModelXml>(std::vector<LayoutModel>{}, "LayoutModelList"), "<LayoutModelList />\n");

    // The payload of the shared layouts: the list operations on "LiveVideoLayoutParam".
    std::vector<LiveVideoLayout> layouts(2);
    // Reading into a vector appends: the two default layouts stay at indexes 0 and 1 and the
    // parsed one lands at index 2, hence a size of 3. A caller that wants only the new items has
    // to pass an empty vector. List fields inside a record behave differently, they are replaced.
    ASSERT_TRUE(LiveVideoLayoutXml().parseDomainXmlNode(
        mapper_kit::parse(std::string("<LiveVideoLayoutParam>") + kFullLayout + "</LiveVideoLayoutParam>"), layouts));
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_EQ(written<LiveVideoLayoutXml>(layouts[2], "LiveVideoLayout"), kFullLayout);
}

TEST(LiveViewLayoutXmlTest, RegisteredUnderTheirNumbers)
{
    // A row holds the type number, the name of a single record, the name of a list and the tag of
    // a list item.
    expectRegisteredClasses({
        {166, "LiveVideoLayout", "LiveVideoLayoutList", "LiveVideoLayout"},
        {163, "LayoutWindow", "LayoutWindowList", "LayoutWindow"},
        {162, "LiveVideoChannel", "LiveVideoChannelList", "LiveVideoChannel"},
        {161, "LayoutModel", "LayoutModelList", "LayoutModel"},
    });
}

TEST(LiveViewLayoutXmlTest, RoundTrip)
{
    // Covers the types that registerLiveViewLayoutXml itself registers; the three calls below name
    // their types by number because another function registers them.
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerLiveViewLayoutXml));
    // The layout, its windows and channels: registered by registerParameterRecordDomains.
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripType(166));
    // 163 is the window and 162 the channel, as in the table of the test above.
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripType(163));
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripType(162));
}
