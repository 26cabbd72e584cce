// A recorder's layout and decoding abilities, decoder requests and display parameters.

#include "DomainXml/Display/DecodingAbilityDisplayXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Builds a mode that differs from a default one in its id alone, which is enough to tell entries
// apart in the tests below.
LayoutDecodingAbility layoutMode(int id)
{
    LayoutDecodingAbility mode;
    mode.setLayoutModeID(id);
    return mode;
}

} // namespace

TEST(DecodingAbilityDisplayXmlTest, DefaultRecordsPrintExactly)
{
    // The records that own a list print its element even when it is empty, so the root has a child
    // on its own line. The two plain records at the end close at once.
    EXPECT_EQ(written<LayoutAbilityXml>(LayoutAbility(), "LayoutAbility"),
              "<LayoutAbility>\n\t<LayoutModelList />\n</LayoutAbility>\n");
    EXPECT_EQ(written<DecodingAbilityXml>(DecodingAbility(), "DecodingAbility"),
              "<DecodingAbility>\n\t<LayoutDecodingAbilityList />\n</DecodingAbility>\n");
    EXPECT_EQ(written<LayoutDecodingAbilityXml>(LayoutDecodingAbility(), "LayoutDecodingAbility"),
              "<LayoutDecodingAbility LayoutModeID=\"0\">\n\t<SubWinDecodingAbilityList />\n</LayoutDecodingAbility>\n");
    EXPECT_EQ(written<DecoderRequestInfoXml>(DecoderRequestInfo(), "DecoderRequestInfo"),
              "<DecoderRequestInfo WindowId=\"0\" DataChannelId=\"0\" />\n");
    EXPECT_EQ(written<DisplayParamXml>(DisplayParam(), "DisplayParam"),
              "<DisplayParam FrameMode=\"0\" DisplayType=\"0\" FrameRate=\"0\" />\n");
}

TEST(DecodingAbilityDisplayXmlTest, DecodingTreeTravelsBothWays)
{
    // One tab is added for each level. The mode's own sub-window list is empty but still printed,
    // so a layout without sub-windows takes three lines.
    const char* const layoutFour =
        "<DecodingAbility>\n"
        "\t<LayoutDecodingAbilityList>\n"
        "\t\t<LayoutDecodingAbility LayoutModeID=\"4\">\n"
        "\t\t\t<SubWinDecodingAbilityList />\n"
        "\t\t</LayoutDecodingAbility>\n"
        "\t</LayoutDecodingAbilityList>\n"
        "</DecodingAbility>\n";
    DecodingAbility ability;
    ability.setLayoutDecodingAbilityList({layoutMode(4)});
    EXPECT_EQ(written<DecodingAbilityXml>(ability, "DecodingAbility"), layoutFour);

    // Down to the sub-windows, in the sub-window mapper's form.
    const char* const withSubWindow =
        "<DecodingAbility>\n"
        "\t<LayoutDecodingAbilityList>\n"
        "\t\t<LayoutDecodingAbility LayoutModeID=\"9\">\n"
        "\t\t\t<SubWinDecodingAbilityList>\n"
        "\t\t\t\t<SubWinDecodingAbility>\n"
        "\t\t\t\t\t<MaxVideoResolution VideoHeight=\"1080\" VideoWidth=\"1920\" ResolutionName=\"1080P\" />\n"
        "\t\t\t\t\t<SubWinList>\n"
        "\t\t\t\t\t\t<SubWin SubWin=\"1\" />\n"
        "\t\t\t\t\t\t<SubWin SubWin=\"4\" />\n"
        "\t\t\t\t\t</SubWinList>\n"
        "\t\t\t\t</SubWinDecodingAbility>\n"
        "\t\t\t</SubWinDecodingAbilityList>\n"
        "\t\t</LayoutDecodingAbility>\n"
        "\t</LayoutDecodingAbilityList>\n"
        "</DecodingAbility>\n";
    // This half runs the other way: the text is read into a fresh record, checked level by level,
    // and written again. Equality with the input shows that nothing was lost or reordered on any
    // level.
    DecodingAbility readBack;
    ASSERT_TRUE(read<DecodingAbilityXml>(withSubWindow, readBack));
    ASSERT_EQ(readBack.getLayoutDecodingAbilityList().size(), 1u);
    const LayoutDecodingAbility& mode = readBack.getLayoutDecodingAbilityList()[0];
    EXPECT_EQ(mode.getLayoutModeID(), 9);
    ASSERT_EQ(mode.getSubWinDecodingAbilityList().size(), 1u);
    // The numbers arrive as integers in document order; each sits in an attribute named like its
    // element.
    EXPECT_EQ(mode.getSubWinDecodingAbilityList()[0].getSubWinList(), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(written<DecodingAbilityXml>(readBack, "DecodingAbility"), withSubWindow);
}

TEST(DecodingAbilityDisplayXmlTest, MissingListsEmptyAndMissingAttributesReadZero)
{
    DecodingAbility ability;
    // Two modes are put in first, because an empty result would prove nothing on a record that was
    // empty from the start.
    ability.setLayoutDecodingAbilityList({layoutMode(1), layoutMode(2)});
    ASSERT_TRUE(read<DecodingAbilityXml>("<DecodingAbility />", ability));
    EXPECT_TRUE(ability.getLayoutDecodingAbilityList().empty());

    LayoutAbility layouts;
    layouts.setLayoutModelList(std::vector<LayoutModel>(2));
    // The record holds two models and the text has three children with foreign tags. A result of 3
    // shows that the old ones are replaced, as appending would give 5, and that the tags are not
    // compared.
    ASSERT_TRUE(read<LayoutAbilityXml>("<LayoutAbility><LayoutModelList><A /><B /><C /></LayoutModelList></LayoutAbility>",
                                           layouts));
    EXPECT_EQ(layouts.getLayoutModelList().size(), 3u);

    DisplayParam display;
    display.setFrameMode(1);
    display.setDisplayType(2);
    display.setFrameRate(25);
    ASSERT_TRUE(read<DisplayParamXml>("<DisplayParam />", display));
    // All three fields were set before the read, so equal text means that each of them was reset
    // and none was kept.
    EXPECT_EQ(written<DisplayParamXml>(display, "DisplayParam"), written<DisplayParamXml>(DisplayParam(), "DisplayParam"));

    struct Case {
        const char* text;
        int windowId;
        int dataChannelId;
    };
    // A number is read from its leading digits: "w3" has none and gives 0, while "3w" gives 3 and
    // the rest is ignored. Neither makes the read fail, so bad text cannot be told from a real 0.
    const Case cases[] = {
        {"<DecoderRequestInfo WindowId=\"w3\" DataChannelId=\"7\" />", 0, 7},
        {"<DecoderRequestInfo WindowId=\"3w\" DataChannelID=\"7\" />", 3, 0},  // "DataChannelId" only
    };
    for (const Case& c : cases) {
        DecoderRequestInfo request;
        ASSERT_TRUE(read<DecoderRequestInfoXml>(c.text, request));
        EXPECT_EQ(request.getWindowId(), c.windowId) << c.text;
        EXPECT_EQ(request.getDataChannelId(), c.dataChannelId) << c.text;
    }

    // The id is preset to 6 and the text says 6 as well, but under LayoutModeId with a small d.
    // That is another attribute, so the field falls to 0.
    LayoutDecodingAbility mode = layoutMode(6);
    ASSERT_TRUE(read<LayoutDecodingAbilityXml>("<LayoutDecodingAbility LayoutModeId=\"6\" />", mode));
    EXPECT_EQ(mode.getLayoutModeID(), 0);
}

TEST(DecodingAbilityDisplayXmlTest, ListRecordsThroughTheVirtualPair)
{
    DomainVectorContainer<DisplayParam> displays(std::vector<DisplayParam>(3));
    // The rates become 10, 11 and 12, which makes each entry recognisable and shows that the order
    // of the list is kept in the text.
    for (int i = 0; i < 3; ++i)
        displays.elements[static_cast<std::size_t>(i)].setFrameRate(10 + i);
    NodePtr node = mapper_kit::node("DisplayParamList");
    // After the cast to the base type the mapper has to find out at run time that it was given a
    // list of its own records.
    ASSERT_TRUE(DisplayParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(displays), node));
    EXPECT_EQ(mapper_kit::print(node),
              "<DisplayParamList>\n"
              "\t<DisplayParam FrameMode=\"0\" DisplayType=\"0\" FrameRate=\"10\" />\n"
              "\t<DisplayParam FrameMode=\"0\" DisplayType=\"0\" FrameRate=\"11\" />\n"
              "\t<DisplayParam FrameMode=\"0\" DisplayType=\"0\" FrameRate=\"12\" />\n"
              "</DisplayParamList>\n");

    // The container still holds three entries here. An empty list element is valid input, so the
    // read returns true and clears them.
    ASSERT_TRUE(DisplayParamXml().parseDomainXmlNode(mapper_kit::parse("<DisplayParamList />"),
                                                     static_cast<BaseDomain&>(displays)));
    EXPECT_TRUE(displays.elements.empty());

    // A list of LayoutModel is not a list of LayoutAbility, although an ability contains such
    // models. The mapper must refuse it in both directions.
    DomainVectorContainer<LayoutModel> models(std::vector<LayoutModel>(1));
    NodePtr refused = mapper_kit::node("LayoutAbility");
    EXPECT_FALSE(LayoutAbilityXml().createDomainXmlNode(static_cast<const BaseDomain&>(models), refused));
    EXPECT_FALSE(LayoutAbilityXml().parseDomainXmlNode(mapper_kit::parse("<LayoutModelList />"),
                                                       static_cast<BaseDomain&>(models)));
    // The refusal has to come before any change: clearing the container first and checking its
    // type afterwards would leave 0 here. The node below is held to the same rule.
    EXPECT_EQ(models.elements.size(), 1u);
    EXPECT_EQ(mapper_kit::print(refused), "<LayoutAbility />\n");
}

TEST(DecodingAbilityDisplayXmlTest, RegisteredUnderTheirNumbers)
{
    // The numbers are not consecutive and do not follow the order of the rows, so they must be
    // matched by name when a row is changed.
    expectRegisteredClasses({
        {159, "LayoutAbility", "LayoutAbilityList", "LayoutAbility"},
        {94, "DecodingAbility", "DecodingAbilityList", "DecodingAbility"},
        {160, "LayoutDecodingAbility", "LayoutDecodingAbilityList", "LayoutDecodingAbility"},
        {93, "DecoderRequestInfo", "DecoderRequestInfoList", "DecoderRequestInfo"},
        {128, "DisplayParam", "DisplayParamList", "DisplayParam"},
    });
}

TEST(DecodingAbilityDisplayXmlTest, RoundTrip)
{
    // This covers what the register function registers, including attributes that the tests above
    // do not set one by one.
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerDecodingAbilityDisplayXml));
}
