// Privacy masks: mask areas, with their camera position, and the mask abilities of a device.

#include "DomainXml/Display/PrivacyMaskXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Both the input of filledMask() and the text expected back. The colour child is called "Color",
// not "ColorParam", and comes before the area.
const char* const kMask =
    "<BlindAreaParam ChannelId=\"2\" AreaId=\"1\" EnableFlag=\"true\" AreaName=\"Window\" MirrorValue=\"1\" Type=\"3\">\n"
    "\t<Color Red=\"255\" Green=\"128\" Blue=\"0\" Alpha=\"50\" />\n"
    "\t<AreaParam TopX=\"10\" TopY=\"20\" Width=\"30\" Height=\"40\" />\n"
    "</BlindAreaParam>\n";

// Builds the mask by reading kMask, so tests that use it depend on reading as well. EXPECT_TRUE is
// needed because the ASSERT macros return without a value and cannot be used in a function that
// returns one; after a failure the mask is handed back as it is.
BlindAreaParam filledMask()
{
    BlindAreaParam mask;
    EXPECT_TRUE(read<BlindAreaParamXml>(kMask, mask));
    return mask;
}

} // namespace

TEST(PrivacyMaskXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<BlindAreaParamXml>(BlindAreaParam(), "BlindAreaParam"),
              "<BlindAreaParam ChannelId=\"0\" AreaId=\"0\" EnableFlag=\"false\" AreaName=\"\" MirrorValue=\"0\" "
              "Type=\"0\">\n"
              "\t<Color Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" />\n"
              "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
              "</BlindAreaParam>\n");
    // The root name is the caller's choice, but the children are named by the mapper: the mask
    // under BlindAreaParam and the camera position under PTZPointParam, both written even when
    // they hold defaults.
    EXPECT_EQ(written<BlindAreaInfoXml>(BlindAreaInfo(), "BlindAreaInfoV2"),
              "<BlindAreaInfoV2>\n"
              "\t<BlindAreaParam ChannelId=\"0\" AreaId=\"0\" EnableFlag=\"false\" AreaName=\"\" MirrorValue=\"0\" "
              "Type=\"0\">\n"
              "\t\t<Color Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" />\n"
              "\t\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
              "\t</BlindAreaParam>\n"
              "\t<PTZPointParam PanPosion=\"0\" TiltPosion=\"0\" ZoomValue=\"0\" DZoomValue=\"0\" DayFocusValue=\"0\" "
              "NightFocusValue=\"0\" />\n"
              "</BlindAreaInfoV2>\n");
    EXPECT_EQ(written<BlindAbilityXml>(BlindAbility(), "BlindAbility"),
              "<BlindAbility MaxBlindAreaNum=\"0\" BlindAreaRate=\"0\" BlindDeviceType=\"0\">\n"
              "\t<BlindTypeAbilityList />\n"
              "</BlindAbility>\n");
    EXPECT_EQ(written<BlindAbilityConfigureXml>(BlindAbilityConfigure(), "BlindAbilityConfigure"),
              "<BlindAbilityConfigure MaxBlindAreaNum=\"0\" BlindWidth=\"0\" BlindHeight=\"0\" BlindType=\"0\" />\n");
}

TEST(PrivacyMaskXmlTest, MaskTravelsBothWays)
{
    // filledMask() has already read the text, so this one line checks reading and writing
    // together.
    EXPECT_EQ(written<BlindAreaParamXml>(filledMask(), "BlindAreaParam"), kMask);
}

TEST(PrivacyMaskXmlTest, MissingChildrenKeepTheirFieldsAndEmptyOnesReset)
{
    BlindAreaParam mask = filledMask();
    // The two nested records are kept when their elements are missing, but plain attributes are
    // reset: the channel goes from 2 to 0, the flag to false and the name to empty.
    ASSERT_TRUE(read<BlindAreaParamXml>("<BlindAreaParam />", mask));
    EXPECT_EQ(mask.getColor().getRed(), 255);
    EXPECT_EQ(mask.getAreaParam().getHeight(), 40);
    EXPECT_EQ(mask.getChannelId(), 0);
    EXPECT_FALSE(mask.getEnableFlag());
    EXPECT_EQ(mask.getAreaName(), "");

    // An empty Color element is read as a colour without attributes, so 255 and 50 become 0. The
    // area, still missing, keeps its height of 40.
    ASSERT_TRUE(read<BlindAreaParamXml>("<BlindAreaParam><Color /></BlindAreaParam>", mask));
    EXPECT_EQ(mask.getColor().getRed(), 0);
    EXPECT_EQ(mask.getColor().getAlpha(), 0);
    EXPECT_EQ(mask.getAreaParam().getHeight(), 40);
}

TEST(PrivacyMaskXmlTest, EnableFlagIsTrueOnlyForTheWordTrue)
{
    struct Case {
        const char* text;
        bool expected;
    };
    // Case does not matter, but a number is not a flag: "1" gives false.
    const Case cases[] = {{"TRUE", true}, {"True", true}, {"1", false}, {"yes", false}, {"", false}};
    for (const Case& c : cases) {
        // The mask starts with the flag set, so each expected false must come from reading and is
        // not just the default.
        BlindAreaParam mask = filledMask();
        ASSERT_TRUE(read<BlindAreaParamXml>(std::string("<BlindAreaParam EnableFlag=\"") + c.text + "\" />", mask));
        EXPECT_EQ(mask.getEnableFlag(), c.expected) << c.text;
    }
}

TEST(PrivacyMaskXmlTest, MaskListsReadItemsOfAnyTag)
{
    std::vector<BlindAreaParam> masks;
    // Uses the vector form of parsing, where the element itself is the list. "Mask" and "Other"
    // both become masks, in document order.
    ASSERT_TRUE(BlindAreaParamXml().parseDomainXmlNode(
        mapper_kit::parse("<BlindArea><Mask AreaId=\"1\" /><Other AreaId=\"2\" /></BlindArea>"), masks));
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks[1].getAreaId(), 2);

    EXPECT_EQ(writtenList<BlindAreaParamXml>(std::vector<BlindAreaParam>{}, "BlindArea"), "<BlindArea />\n");
    std::vector<BlindAreaParam> none;
    // A list element without items is a success with no masks, not a failure.
    ASSERT_TRUE(BlindAreaParamXml().parseDomainXmlNode(mapper_kit::parse("<BlindArea />"), none));
    EXPECT_TRUE(none.empty());

    // A list record of areas is not a list of masks.
    DomainVectorContainer<AreaParam> areas(std::vector<AreaParam>(1));
    NodePtr node = mapper_kit::node("BlindAreaParamList");
    // The cast hides the item type from the compiler, so the mapper has to check it when called.
    // It returns false for a container of AreaParam, and the print below shows that the node was
    // given no children.
    EXPECT_FALSE(BlindAreaParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(areas), node));
    EXPECT_EQ(mapper_kit::print(node), "<BlindAreaParamList />\n");
}

TEST(PrivacyMaskXmlTest, MasksWithTheirPositions)
{
    BlindAreaInfo info;
    info.setBlindAreaParam(filledMask());
    PTZPointParam position;
    position.setPanPosion(900);
    position.setTiltPosion(45);
    info.setPTZPointParam(position);

    // Items "BlindAreaInfo", single records "BlindAreaInfoV2": both read back.
    const std::string list = writtenList<BlindAreaInfoXml>(std::vector<BlindAreaInfo>{info}, "BlindAreaInfoV2List");
    // Position 0 means that the text starts this way: the list is named by the caller, the item is
    // tagged BlindAreaInfo without the "V2" of the single record, and the mask comes first in it.
    EXPECT_EQ(list.find("<BlindAreaInfoV2List>\n\t<BlindAreaInfo>\n\t\t<BlindAreaParam ChannelId=\"2\""), 0u);
    EXPECT_NE(list.find("\t\t<PTZPointParam PanPosion=\"900\" TiltPosion=\"45\""), std::string::npos);
    std::vector<BlindAreaInfo> readBack;
    ASSERT_TRUE(BlindAreaInfoXml().parseDomainXmlNode(mapper_kit::parse(list), readBack));
    ASSERT_EQ(readBack.size(), 1u);
    // Writing the records just read must give the same list again, which covers the parts that the
    // two searches above do not look at.
    EXPECT_EQ(writtenList<BlindAreaInfoXml>(readBack, "BlindAreaInfoV2List"), list);
    // The unique_ptr takes over the record the factory returns and deletes it at the end of the
    // test. The null check has to come before getDomainType() is called.
    std::unique_ptr<BaseDomain> single(DomainFactory::createSingleDomain("BlindAreaInfoV2"));
    ASSERT_TRUE(single != nullptr);
    EXPECT_EQ(single->getDomainType(), 52);

    // Absent children keep their fields.
    ASSERT_TRUE(read<BlindAreaInfoXml>("<BlindAreaInfoV2 />", info));
    // Neither child is in the element, so the pan of 900 and the name "Window" from kMask are
    // still there.
    EXPECT_EQ(info.getPTZPointParam().getPanPosion(), 900);
    EXPECT_EQ(info.getBlindAreaParam().getAreaName(), "Window");
}

TEST(PrivacyMaskXmlTest, AbilityListIsReplacedEvenWhenMissing)
{
    BlindAbility ability;
    // Two entries to begin with, so the empty list below shows that a missing element clears it,
    // whereas the nested records of a mask are kept.
    ability.setBlindTypeAbilityList(std::vector<BlindTypeAbility>(2));
    ASSERT_TRUE(read<BlindAbilityXml>("<BlindAbility MaxBlindAreaNum=\"4\" />", ability));
    EXPECT_TRUE(ability.getBlindTypeAbilityList().empty());
    EXPECT_EQ(ability.getMaxBlindAreaNum(), 4);

    // The first entry carries a colour list with one colour. "Kind" has another tag and no
    // content, yet counts as the second entry.
    ASSERT_TRUE(read<BlindAbilityXml>(
        "<BlindAbility><BlindTypeAbilityList><BlindTypeAbility BlindType=\"1\"><RGBColorList>"
        "<RGBColor R=\"255\" G=\"0\" B=\"0\" /></RGBColorList></BlindTypeAbility><Kind /></BlindTypeAbilityList>"
        "</BlindAbility>",
        ability));
    ASSERT_EQ(ability.getBlindTypeAbilityList().size(), 2u);
    EXPECT_EQ(ability.getBlindTypeAbilityList()[0].getRGBColorList().size(), 1u);
    EXPECT_EQ(ability.getBlindTypeAbilityList()[1].getBlindType(), 0);  // not the -1 of a new record
}

TEST(PrivacyMaskXmlTest, RegisteredUnderTheirNumbers)
{
    // In most rows the single name and the item tag agree. Number 52 is the exception: a single
    // record is "BlindAreaInfoV2" but an item is "BlindAreaInfo", so the two columns cannot be
    // filled from one name.
    expectRegisteredClasses({
        {53, "BlindAreaParam", "BlindAreaParamList", "BlindAreaParam"},
        {52, "BlindAreaInfoV2", "BlindAreaInfoV2List", "BlindAreaInfo"},
        {49, "BlindAbility", "BlindAbilityList", "BlindAbility"},
        {50, "BlindAbilityConfigure", "BlindAbilityConfigureList", "BlindAbilityConfigure"},
    });
}

TEST(PrivacyMaskXmlTest, RoundTrip)
{
    // Runs over the types that registerPrivacyMaskXml registers, so a mapper added to that
    // function is covered without a change here.
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerPrivacyMaskXml));
}
