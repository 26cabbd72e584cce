/*
 * Checks how the on-screen display abilities of a device are written and read: the outer ability
 * with its font and format abilities, and the lists these hold. Two kinds of list behave
 * differently. Lists of records are emptied when their element is missing, whereas lists of plain
 * numbers or strings keep their old values until an item with the right tag turns up. The helpers
 * supply the empty form as text and a font ability with something in every list, so that both
 * outcomes can be seen.
 */
#include "DomainXml/Display/OSDAbilityXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// The six empty lists of a font ability, in their order, indented by `depth` tabs.
std::string emptyFontLists(int depth)
{
    // The order of the names is the order in which the mapper writes the lists. The depth must not
    // be negative, as the cast would turn it into a huge length.
    std::string text;
    for (const char* list : {"VideoOSDFontTypeList", "VideoOSDFontColorList", "VideoOSDFontAlphaList",
                             "VideoOSDFontInverseColorList", "FontSizeAbilityList", "OSDTypeList"})
        text += std::string(static_cast<std::size_t>(depth), '\t') + "<" + list + " />\n";
    return text;
}

// Puts at least one item in each of the six lists, so a test that reads into this record can tell
// a cleared list from a kept one.
OSDFontAbility fullFontAbility()
{
    OSDFontAbility a;
    a.setVideoOSDFontTypeList({VideoOSDFontType()});
    a.setVideoOSDFontColorList({RGBColor()});
    a.setVideoOSDFontAlphaList({0, 128});
    a.setVideoOSDFontInverseColorList({RGBColor()});
    a.setFontSizeAbilityList({"S"});
    a.setOSDTypeList({OSDType()});
    return a;
}

} // namespace

TEST(OSDAbilityXmlTest, DefaultElements)
{
    // The same six lists stand two tabs deep inside an OSDAbility and one tab deep when the font
    // ability is the root. Neighbouring literals are joined before + is applied, so each sum has
    // the std::string from emptyFontLists as an operand.
    expectDefaults({
        {"OSDAbility",
         "<OSDAbility OSDMaxNum=\"0\" CanvasMaxNum=\"0\" OSDMaxWidth=\"0\" OSDMaxHeight=\"0\">\n"
         "\t<OSDFontAbility>\n" +
             emptyFontLists(2) +
             "\t</OSDFontAbility>\n\t<OSDFormatAbility>\n\t\t<OSDFormatTypeList />\n\t</OSDFormatAbility>\n"
             "</OSDAbility>\n"},
        {"OSDFontAbility", "<OSDFontAbility>\n" + emptyFontLists(1) + "</OSDFontAbility>\n"},
        {"OSDFormatAbility", "<OSDFormatAbility>\n\t<OSDFormatTypeList />\n</OSDFormatAbility>\n"},
    });
}

TEST(OSDAbilityXmlTest, FontAbilityLists)
{
    OSDFontAbility a;
    a.setVideoOSDFontAlphaList({0, 128});
    a.setFontSizeAbilityList({"S"});
    // A plain value is written as an element with one attribute of the same name, so 128 becomes a
    // VideoOSDFontAlpha element whose VideoOSDFontAlpha is "128".
    EXPECT_EQ(written<OSDFontAbilityXml>(a, "F"),
              "<F>\n\t<VideoOSDFontTypeList />\n\t<VideoOSDFontColorList />\n"
              "\t<VideoOSDFontAlphaList>\n\t\t<VideoOSDFontAlpha VideoOSDFontAlpha=\"0\" />\n"
              "\t\t<VideoOSDFontAlpha VideoOSDFontAlpha=\"128\" />\n\t</VideoOSDFontAlphaList>\n"
              "\t<VideoOSDFontInverseColorList />\n"
              "\t<FontSizeAbilityList>\n\t\t<FontSizeAbility FontSizeAbility=\"S\" />\n\t</FontSizeAbilityList>\n"
              "\t<OSDTypeList />\n</F>\n");

    // Record lists empty when missing; plain-value lists stay.
    const OSDFontAbility bare = readFrom<OSDFontAbilityXml>("<F />", fullFontAbility());
    EXPECT_TRUE(bare.getVideoOSDFontTypeList().empty());
    EXPECT_TRUE(bare.getVideoOSDFontColorList().empty());
    EXPECT_TRUE(bare.getVideoOSDFontInverseColorList().empty());
    EXPECT_TRUE(bare.getOSDTypeList().empty());
    // Still the values from fullFontAbility(), although the element has no children at all.
    EXPECT_EQ(bare.getVideoOSDFontAlphaList(), (std::vector<int32_t>{0, 128}));
    EXPECT_EQ(bare.getFontSizeAbilityList(), (std::vector<std::string>{"S"}));

    // Each row changes one of the two plain-value lists; the other must come back as it was.
    struct Case {
        const char* lists;
        std::vector<int32_t> alphas;
        std::vector<std::string> sizes;
    };
    const std::vector<int32_t> alphas = {0, 128};
    const std::vector<std::string> sizes = {"S"};
    // Items of the right tag replace the old values, and one without its attribute adds nothing:
    // 10, none, 30 gives {10, 30}. A lone item without the attribute therefore leaves the list
    // empty, while an item tagged "Alpha" does not count and the old values stay. An attribute
    // that is present always adds an entry, so "high" is stored as 0 and an empty size as an empty
    // string.
    for (const Case& c : {
             Case{"<VideoOSDFontAlphaList><VideoOSDFontAlpha VideoOSDFontAlpha=\"10\" /><VideoOSDFontAlpha />"
                  "<VideoOSDFontAlpha VideoOSDFontAlpha=\"30\" /></VideoOSDFontAlphaList>",
                  {10, 30}, sizes},
             Case{"<VideoOSDFontAlphaList><Alpha VideoOSDFontAlpha=\"1\" /></VideoOSDFontAlphaList>", alphas, sizes},
             Case{"<VideoOSDFontAlphaList><VideoOSDFontAlpha /></VideoOSDFontAlphaList>", {}, sizes},
             Case{"<VideoOSDFontAlphaList><VideoOSDFontAlpha VideoOSDFontAlpha=\"high\" /></VideoOSDFontAlphaList>",
                  {0}, sizes},
             Case{"<FontSizeAbilityList><FontSizeAbility FontSizeAbility=\"\" /><FontSizeAbility />"
                  "</FontSizeAbilityList>",
                  alphas, {""}},
         }) {
        const OSDFontAbility r = readFrom<OSDFontAbilityXml>(std::string("<F>") + c.lists + "</F>", fullFontAbility());
        EXPECT_EQ(r.getVideoOSDFontAlphaList(), c.alphas) << c.lists;
        EXPECT_EQ(r.getFontSizeAbilityList(), c.sizes) << c.lists;
    }

    // Lists of records take items of any tag, so "Colour" is read as the second colour, unlike the
    // "Alpha" item above.
    const OSDFontAbility colours = readFrom<OSDFontAbilityXml>(
        "<F><VideoOSDFontColorList><RGBColor R=\"1\" /><Colour G=\"2\" /></VideoOSDFontColorList></F>");
    ASSERT_EQ(colours.getVideoOSDFontColorList().size(), 2u);
    EXPECT_EQ(colours.getVideoOSDFontColorList()[1].getG(), 2);
}

TEST(OSDAbilityXmlTest, NestedAbilities)
{
    // Both nested abilities are filled beforehand, but the element below contains only the format
    // ability.
    OSDAbility start;
    start.setOSDFontAbility(fullFontAbility());
    OSDFormatAbility formats;
    formats.setOSDFormatTypeList({OSDTimeFormatType()});
    start.setOSDFormatAbility(formats);
    const OSDAbility a = readFrom<OSDAbilityXml>(
        "<A OSDMaxNum=\"4\"><OSDFormatAbility><OSDFormatTypeList><T FormatId=\"2\" /><T FormatId=\"3\" />"
        "</OSDFormatTypeList></OSDFormatAbility></A>",
        start);
    EXPECT_EQ(a.getOSDMaxNum(), 4);
    // Had the font ability been read from an empty element, its OSDTypeList would now be empty, as
    // in the test above. A missing child is not read at all.
    EXPECT_EQ(a.getOSDFontAbility().getOSDTypeList().size(), 1u) << "no font ability child: kept";
    // Two formats, not three: the list read replaces the one entry set above.
    ASSERT_EQ(a.getOSDFormatAbility().getOSDFormatTypeList().size(), 2u);
    EXPECT_EQ(a.getOSDFormatAbility().getOSDFormatTypeList()[1].getFormatId(), 3);

    // Here the format ability itself is the root, and its missing list clears the single entry.
    EXPECT_TRUE(readFrom<OSDFormatAbilityXml>("<F />", formats).getOSDFormatTypeList().empty());
}
