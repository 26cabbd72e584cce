/*
 * Checks how converse rules, their regions and the matching ability record turn into XML text and
 * back. Records go through written, whose text is compared, while read turns text into a record
 * and gives a result flag plus the lines printed on failure. The rule test builds its region lists
 * from the same attribute table as the region test. Reads into an already filled rule show what is
 * kept, replaced or refused.
 */
#include "DomainXml/Analysis/WrongWayMovementXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// A region with its full set of attributes. ConverseAngle has to stay last: one test changes it
// through index 5, and another drops it by taking just the first 5 entries.
const std::vector<Attribute> kConverseRegionAttributes = {
    {"TargetTypeConstrain", "true", nullptr}, {"TargetType", "1", nullptr},     {"TargetSizeConstrain", "true", nullptr},
    {"MinTargetSize", "2", nullptr},          {"MaxTargetSize", "3", nullptr}, {"ConverseAngle", "45.5", nullptr}};

// Event child shared by the rule reads below. It is complete enough for a silent read, so a
// failure in those reads comes from the region list or from IsGetDetail.
const char* const kConverseEvent = "<IntelligentEvent AlarmInterval=\"1\"><ScheduleTimeParam /><AlarmLinkageParamList />"
                                   "<PTZActionParamList /><AlarmOutActionList /><RecordActionParamList />"
                                   "</IntelligentEvent>";

} // namespace

TEST(WrongWayMovementXmlTest, RegionCarriesARealAngle)
{
    ConverseRegionParam region;
    // 45.5 has an exact binary form, so the text with six decimals reads back to the same float
    // and plain equality holds.
    region.setConverseAngle(45.5f);
    const std::string text = written<ConverseRegionParamXml>(region, "ConverseRegionParam");
    EXPECT_EQ(text,
              "<ConverseRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" "
              "MinTargetSize=\"0\" MaxTargetSize=\"0\" ConverseAngle=\"45.500000\">\n"
              "\t<Region />\n"
              "</ConverseRegionParam>\n");
    ConverseRegionParam back;
    ASSERT_TRUE((read<ConverseRegionParamXml>(text, back).ok));
    EXPECT_EQ(back.getConverseAngle(), 45.5f);

    expectRequiredInOrder<ConverseRegionParamXml, ConverseRegionParam>("ConverseRegionParamXml",
                                                                       kConverseRegionAttributes);
    // An angle that is no number still counts as read: 0.
    std::vector<Attribute> attributes = kConverseRegionAttributes;
    attributes[5].value = "north";
    // The record still holds 45.5 from the earlier read, so the 0 shows that the value was
    // overwritten and not just left alone.
    ASSERT_TRUE((read<ConverseRegionParamXml>(elementText("R", attributes, attributes.size(), ""), back).ok));
    EXPECT_EQ(back.getConverseAngle(), 0.0f);
}

TEST(WrongWayMovementXmlTest, RegionListMayBeMissingButMustReadWholeWhenThere)
{
    ConverseParam rule;
    const std::string text = written<ConverseParamXml>(rule, "ConverseParam");
    EXPECT_NE(text.find("<IntelligentEvent SourceType=\"16\""), std::string::npos);
    EXPECT_NE(text.find("\t<ConverseRegionParamList />\n</ConverseParam>\n"), std::string::npos);

    ConverseRegionParam held;
    held.setTargetType(7);
    // The rule now holds one region of type 7. The next text has no ConverseRegionParamList, and
    // the region must survive that read.
    rule.setConverseRegionParamList({held});
    Read r = read<ConverseParamXml>(std::string("<X IsGetDetail=\"true\">") + kConverseEvent + "</X>", rule);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    ASSERT_EQ(rule.getConverseRegionParamList().size(), 1u);

    const std::string good = elementText("A", kConverseRegionAttributes, kConverseRegionAttributes.size(), "");
    // Five of the six attributes, so ConverseAngle is missing and this region fails to read.
    const std::string bad = elementText("B", kConverseRegionAttributes, 5, "");
    r = read<ConverseParamXml>(std::string("<X IsGetDetail=\"true\">") + kConverseEvent +
                                       "<ConverseRegionParamList>" + good + bad + "</ConverseRegionParamList></X>",
                                   rule);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "ConverseRegionParamXml::parseDomainXmlNode get ConverseAngle failed \n");
    // The first region was readable, yet the rule still has its old one: type 7, not the 1 from
    // the table. The partly read list did not reach the record.
    ASSERT_EQ(rule.getConverseRegionParamList().size(), 1u);
    EXPECT_EQ(rule.getConverseRegionParamList()[0].getTargetType(), 7);

    // Two readable regions replace the held one. The size becomes 2, where appending would give 3.
    r = read<ConverseParamXml>(std::string("<X IsGetDetail=\"true\">") + kConverseEvent +
                                       "<ConverseRegionParamList>" + good + good + "</ConverseRegionParamList></X>",
                                   rule);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(rule.getConverseRegionParamList().size(), 2u);

    // A rule read in the list form without a list keeps the empty list of a new rule.
    DomainVectorContainer<ConverseParam> rules;
    r = readAny<ConverseParamXml>(std::string("<L><X IsGetDetail=\"false\">") + kConverseEvent + "</X></L>", rules);
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(rules.elements.size(), 1u);
    EXPECT_TRUE(rules.elements[0].getConverseRegionParamList().empty());

    // IsGetDetail is required: without it the read fails although the event child is complete.
    r = read<ConverseParamXml>(std::string("<X>") + kConverseEvent + "</X>", rule);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "ConverseParamXml::parseDomainXmlNode get IsGetDetail failed \n");
}

TEST(WrongWayMovementXmlTest, AbilityEndsWithTheRealAngleRange)
{
    ConverseAbility ability;
    // Setting just the upper bound makes swapped bounds show up in the text. The angle range
    // prints with six decimals, the integer ranges without.
    ability.setConverseAngleMax(180.0f);
    EXPECT_EQ(written<ConverseAbilityXml>(ability, "ConverseAbility"),
              "<ConverseAbility LibId=\"0\" enable=\"false\">\n"
              "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
              "\t<DetailGet enable=\"false\" />\n"
              "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<ConverseAngle enable=\"false\" min=\"0.000000\" max=\"180.000000\" />\n"
              "</ConverseAbility>\n");
    ConverseAbility back;
    // LibId is there but enable is not. The child elements are missing too, yet a single line is
    // printed, so reading ends at the first failure.
    const Read r = read<ConverseAbilityXml>("<ConverseAbility LibId=\"2\" />", back);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "ConverseAbilityXml::parseDomainXmlNode get Enable failed \n");
}
