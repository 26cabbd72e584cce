/*
 * Fixes the exact text of the abnormal-speed region and ability elements, the attributes without
 * which they cannot be read, and the order in which the ability asks for its two. It then follows
 * the ability through the record factory and the codec, where the name of a single record and the
 * name of a list item are spelled differently. Both spellings are part of the format and have to
 * stay as they are.
 */
#include "DomainXml/Analysis/AbnormalSpeedXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainFactory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mapper_kit;

TEST(AbnormalSpeedXmlTest, RegionRequiresItsEightAttributes)
{
    EXPECT_EQ(written<AbnormalSpeedRegionParamXml>(AbnormalSpeedRegionParam(), "AbnormalSpeedRegionParam"),
              "<AbnormalSpeedRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" "
              "MinTargetSize=\"0\" MaxTargetSize=\"0\" RateLimitingType=\"0\" MinRate=\"0\" MaxRate=\"0\">\n"
              "\t<Region />\n"
              "</AbnormalSpeedRegionParam>\n");
    // The attributes are listed in the order in which the text above writes them. A new attribute
    // has to be added at the same place in both.
    expectRequiredInOrder<AbnormalSpeedRegionParamXml, AbnormalSpeedRegionParam>(
        "AbnormalSpeedRegionParamXml",
        {{"TargetTypeConstrain", "true", nullptr}, {"TargetType", "1", nullptr}, {"TargetSizeConstrain", "true", nullptr},
         {"MinTargetSize", "2", nullptr}, {"MaxTargetSize", "3", nullptr}, {"RateLimitingType", "1", nullptr},
         {"MinRate", "4", nullptr}, {"MaxRate", "5", nullptr}});
    // Of the rule, only two spots are checked: source type 15, which a new rule carries by itself,
    // and the region list as the last child, written even when it is empty.
    const std::string rule = written<AbnormalSpeedParamXml>(AbnormalSpeedParam(), "AbnormalSpeedParam");
    EXPECT_NE(rule.find("<IntelligentEvent SourceType=\"15\""), std::string::npos);
    EXPECT_NE(rule.find("\t<AbnormalSpeedRegionParamList />\n</AbnormalSpeedParam>\n"), std::string::npos);
}

TEST(AbnormalSpeedXmlTest, AbilityWritesAndNeedsEnableBeforeLibId)
{
    const std::string text = written<AbnormalSpeedAbilityXml>(AbnormalSpeedAbility(), "AbnormalSpeedAblity");
    EXPECT_EQ(text,
              "<AbnormalSpeedAblity enable=\"false\" LibId=\"0\">\n"
              "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
              "\t<DetailGet enable=\"false\" />\n"
              "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<RateLimitingType enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MinRate enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MaxRate enable=\"false\" min=\"0\" max=\"0\" />\n"
              "</AbnormalSpeedAblity>\n");
    AbnormalSpeedAbility ability;
    // The reader takes enable first and stores it at once, so the record already holds true when
    // the missing LibId makes the read fail.
    const Read r = read<AbnormalSpeedAbilityXml>("<A enable=\"true\" />", ability);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "AbnormalSpeedAbilityXml::parseDomainXmlNode get LibId failed \n");
    EXPECT_TRUE(ability.getenable());
    // Now enable is the missing one. Only its line is printed, although LibId is there.
    const Read e = read<AbnormalSpeedAbilityXml>("<A LibId=\"3\" />", ability);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.printed, "AbnormalSpeedAbilityXml::parseDomainXmlNode get Enable failed \n");
}

// The record factory knows the ability only as "AbnormalSpeedAblity"; list items are
// "AbnormalSpeedAbility" all the same.
TEST(AbnormalSpeedXmlTest, AbilityTravelsUnderTheFactorysName)
{
    // The caller owns what the factory returns, so even a result expected to be null goes into a
    // unique_ptr. The regular spelling must find nothing.
    EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createSingleDomain("AbnormalSpeedAbility")), nullptr);
    std::unique_ptr<BaseDomain> single(DomainFactory::createSingleDomain("AbnormalSpeedAblity"));
    ASSERT_NE(dynamic_cast<AbnormalSpeedAbility*>(single.get()), nullptr);
    std::string name;
    ASSERT_TRUE(DomainFactory::getDomainName(*single, name));
    EXPECT_EQ(name, "AbnormalSpeedAblity");

    DomainVectorContainer<AbnormalSpeedAbility> list;
    // Two default records are enough, as only the names and the number of items matter here.
    list.elements.resize(2);
    ASSERT_TRUE(DomainFactory::getDomainName(list, name));
    // The list name is the single record's name with "List" added, so it takes over the unusual
    // spelling.
    EXPECT_EQ(name, "AbnormalSpeedAblityList");
    NodePtr n;
    ASSERT_TRUE(domainToXmlNode(name, &list, n));
    std::vector<NodePtr> items;
    // The items are looked up under the regular spelling, which the list's own name does not use.
    // Making the two names agree would leave this search without a match.
    ASSERT_TRUE(n->getChildNodesByName("AbnormalSpeedAbility", items));
    EXPECT_EQ(items.size(), 2u);
}
