// Privacy masks: mask areas, with their camera position, and the mask abilities of a device.

#include "DomainXml/Display/PrivacyMaskXml.h"
#include "DomainXml/RecorderDisplayChecks.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace rd_checks;

namespace {

const char* const kMask =
    "<BlindAreaParam ChannelId=\"2\" AreaId=\"1\" EnableFlag=\"true\" AreaName=\"Window\" MirrorValue=\"1\" Type=\"3\">\n"
    "\t<Color Red=\"255\" Green=\"128\" Blue=\"0\" Alpha=\"50\" />\n"
    "\t<AreaParam TopX=\"10\" TopY=\"20\" Width=\"30\" Height=\"40\" />\n"
    "</BlindAreaParam>\n";

BlindAreaParam filledMask()
{
    BlindAreaParam mask;
    EXPECT_TRUE(readText<BlindAreaParamXml>(kMask, mask));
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
    EXPECT_EQ(written<BlindAbilityConfigureXml>(BlindAbilityConfigure(), "BlindAbilityConfigure"),
              "<BlindAbilityConfigure MaxBlindAreaNum=\"0\" BlindWidth=\"0\" BlindHeight=\"0\" BlindType=\"0\" />\n");
}

TEST(PrivacyMaskXmlTest, MaskTravelsBothWays)
{
    EXPECT_EQ(written<BlindAreaParamXml>(filledMask(), "BlindAreaParam"), kMask);
}

TEST(PrivacyMaskXmlTest, MissingChildrenKeepTheirFieldsAndEmptyOnesReset)
{
    BlindAreaParam mask = filledMask();
    ASSERT_TRUE(readText<BlindAreaParamXml>("<BlindAreaParam />", mask));
    EXPECT_EQ(mask.getColor().getRed(), 255);
    EXPECT_EQ(mask.getAreaParam().getHeight(), 40);
    EXPECT_EQ(mask.getChannelId(), 0);
    EXPECT_FALSE(mask.getEnableFlag());
    EXPECT_EQ(mask.getAreaName(), "");

    ASSERT_TRUE(readText<BlindAreaParamXml>("<BlindAreaParam><Color /></BlindAreaParam>", mask));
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
    const Case cases[] = {{"TRUE", true}, {"True", true}, {"1", false}, {"yes", false}, {"", false}};
    for (const Case& c : cases) {
        BlindAreaParam mask = filledMask();
        ASSERT_TRUE(readText<BlindAreaParamXml>(std::string("<BlindAreaParam EnableFlag=\"") + c.text + "\" />", mask));
        EXPECT_EQ(mask.getEnableFlag(), c.expected) << c.text;
    }
}

TEST(PrivacyMaskXmlTest, MaskListsReadItemsOfAnyTag)
{
    std::vector<BlindAreaParam> masks;
    ASSERT_TRUE(BlindAreaParamXml().parseDomainXmlNode(
        xml_test::parse("<BlindArea><Mask AreaId=\"1\" /><Other AreaId=\"2\" /></BlindArea>"), masks));
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks[1].getAreaId(), 2);

    EXPECT_EQ(writtenList<BlindAreaParamXml>(std::vector<BlindAreaParam>{}, "BlindArea"), "<BlindArea />\n");
    std::vector<BlindAreaParam> none;
    ASSERT_TRUE(BlindAreaParamXml().parseDomainXmlNode(xml_test::parse("<BlindArea />"), none));
    EXPECT_TRUE(none.empty());

    // A list record of areas is not a list of masks.
    DomainVectorContainer<AreaParam> areas(std::vector<AreaParam>(1));
    NodePtr node = xml_test::node("BlindAreaParamList");
    EXPECT_FALSE(BlindAreaParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(areas), node));
    EXPECT_EQ(xml_test::print(node), "<BlindAreaParamList />\n");
}

TEST(PrivacyMaskXmlTest, RegisteredUnderTheirNumbers)
{
    expectRegistered({
        {53, "BlindAreaParam", "BlindAreaParamList", "BlindAreaParam"},
        {50, "BlindAbilityConfigure", "BlindAbilityConfigureList", "BlindAbilityConfigure"},
    });
}

TEST(PrivacyMaskXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerPrivacyMaskXml));
}
