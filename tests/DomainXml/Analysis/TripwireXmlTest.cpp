/*
 * Checks the tripwire rule, its regions and the ability in XML form, along with their entries in
 * the two factories. A rule is read in a fixed order: event part, IsGetDetail, then the region
 * list. A failure therefore leaves the earlier parts stored and the old list in place. Many cases
 * start from records that already hold values, to show what survives. The ability is looser,
 * because missing capability children are only reported and do not fail the read.
 */
#include "DomainXml/Analysis/TripwireXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mapper_kit;

namespace {

// TargetSizeConstrain is not set and stays false. With type 1 the fields match
// kTripRegionAttributes, so a change to either must be made in both.
TripWireRegionParam tripRegion(int type, float endX)
{
    TripWireRegionParam region;
    region.setTargetTypeConstrain(true);
    region.setTargetType(type);
    region.setMinTargetSize(10);
    region.setMaxTargetSize(90);
    region.setIsBidirection(true);
    region.setTriggerDirection(2);
    LineCross line;
    line.setLineCrossEndX(endX);
    region.setTripWireLine(line);
    return region;
}

// Listed in the order the writer uses, because the exact-text check pastes this string into the
// expected output.
const char* const kTripRegionAttributes =
    "TargetTypeConstrain=\"true\" TargetType=\"1\" TargetSizeConstrain=\"false\" MinTargetSize=\"10\" "
    "MaxTargetSize=\"90\" IsBidirection=\"true\" TriggerDirection=\"2\"";

} // namespace

TEST(TripwireXmlTest, RuleWithTwoRegionsPrintsExactly)
{
    TripWireParam rule;
    rule.setIsGetDetail(true);
    // The two regions differ only in their end X, 5 and 6, so the expected text also fixes their
    // order.
    rule.setTripWireRegionParamList({tripRegion(1, 5.0f), tripRegion(1, 6.0f)});
    const std::string text = written<TripWireParamXml>(rule, "TripWireParam");
    // The attribute string is wrapped in std::string at its first use because two plain character
    // pointers cannot be joined with +; after that the left side is already a string. The event
    // part shows source type 9, which a new tripwire rule has by itself.
    EXPECT_EQ(text,
              "<TripWireParam IsGetDetail=\"true\">\n"
              "\t<IntelligentEvent SourceType=\"9\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
              "AlarmInterval=\"0\">\n"
              "\t\t<ScheduleTimeParam>\n"
              "\t\t\t<ScheduleTimeList />\n"
              "\t\t</ScheduleTimeParam>\n"
              "\t\t<AlarmLinkageParamList />\n"
              "\t\t<PTZActionParamList />\n"
              "\t\t<AlarmOutActionList />\n"
              "\t\t<RecordActionParamList />\n"
              "\t</IntelligentEvent>\n"
              "\t<TripWireRegionParamList>\n"
              "\t\t<TripWireRegionParam " +
                  std::string(kTripRegionAttributes) +
                  ">\n"
                  "\t\t\t<TripWireLine LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"5\" "
                  "LineCrossEndY=\"0\" />\n"
                  "\t\t</TripWireRegionParam>\n"
                  "\t\t<TripWireRegionParam " +
                  kTripRegionAttributes +
                  ">\n"
                  "\t\t\t<TripWireLine LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"6\" "
                  "LineCrossEndY=\"0\" />\n"
                  "\t\t</TripWireRegionParam>\n"
                  "\t</TripWireRegionParamList>\n"
                  "</TripWireParam>\n");
    TripWireParam back;
    const Read r = read<TripWireParamXml>(text, back);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_EQ(written<TripWireParamXml>(back, "TripWireParam"), text);

    // No regions: an empty list child, which reads back as an empty list.
    rule.setTripWireRegionParamList({});
    const std::string empty = written<TripWireParamXml>(rule, "TripWireParam");
    EXPECT_NE(empty.find("\t<TripWireRegionParamList />\n"), std::string::npos);
    // back still holds the two regions from the first read, so an empty list here means that they
    // were removed.
    ASSERT_TRUE((read<TripWireParamXml>(empty, back).ok));
    EXPECT_TRUE(back.getTripWireRegionParamList().empty());
}

// Leaves out one attribute at a time and expects a message naming exactly that one, then reads a
// complete region that has no line child.
TEST(TripwireXmlTest, RegionAttributesAreRequiredInOrderAndTheLineIsOptional)
{
    // This must be the order in which the reader asks for them, since storedMin is worked out from
    // it.
    const char* const keys[] = {"TargetTypeConstrain", "TargetType",   "TargetSizeConstrain", "MinTargetSize",
                                "MaxTargetSize",       "IsBidirection", "TriggerDirection"};
    for (const char* missing : keys) {
        NodePtr n = parse(std::string("<R ") + kTripRegionAttributes + " />");
        // A second element is built by copying each attribute except the missing one, so nothing
        // else can cause the failure.
        NodePtr without = node("R");
        bool before = true;
        int storedMin = 0;
        for (const char* key : keys) {
            if (key == missing) {
                before = false;
                continue;
            }
            std::string value;
            n->getProperty(key, value);
            without->setProperty(key, value);
            // MinTargetSize is the fourth key. It is stored as 10 when one of the last three is
            // missing, and stays 0 when it is missing itself or when one of the first three is.
            if (before && std::string(key) == "MinTargetSize")
                storedMin = 10;
        }
        TripWireRegionParam region;
        mapper_kit::MapperLines lines;
        EXPECT_FALSE(TripWireRegionParamXml().parseDomainXmlNode(without, region)) << missing;
        EXPECT_EQ(lines.take(),
                  std::string("TripWireRegionParamXml::parseDomainXmlNode get ") + missing + " failed \n");
        EXPECT_EQ(region.getMinTargetSize(), storedMin) << missing;  // stored only before the missing one
    }

    // Type 7 is held and the text says 1, so the attributes are seen to be overwritten while the
    // line's end X of 3 stays.
    TripWireRegionParam region = tripRegion(7, 3.0f);
    const Read r = read<TripWireRegionParamXml>(std::string("<R ") + kTripRegionAttributes + " />", region);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(region.getTargetType(), 1);
    EXPECT_EQ(region.getTripWireLine().getLineCrossEndX(), 3.0f);  // no line: kept
}

TEST(TripwireXmlTest, AFailingRegionLeavesTheRuleListAndIsGetDetailIsRequired)
{
    const std::string event = "<IntelligentEvent SourceID=\"4\" AlarmInterval=\"1\"><ScheduleTimeParam />"
                              "<AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList />"
                              "<RecordActionParamList /></IntelligentEvent>";
    TripWireParam rule;
    rule.setTripWireRegionParamList({tripRegion(3, 0.0f)});
    // A is complete and B lacks only IsBidirection. A is not taken over either: the list still has
    // the one region of type 3 set above, while IsGetDetail and SourceID have their new values.
    Read r = read<TripWireParamXml>("<R IsGetDetail=\"true\">" + event +
                                            "<TripWireRegionParamList><A " + kTripRegionAttributes +
                                            " /><B TargetTypeConstrain=\"true\" TargetType=\"1\" "
                                            "TargetSizeConstrain=\"true\" MinTargetSize=\"1\" MaxTargetSize=\"2\" "
                                            "TriggerDirection=\"1\" /></TripWireRegionParamList></R>",
                                        rule);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "TripWireRegionParamXml::parseDomainXmlNode get IsBidirection failed \n");
    ASSERT_EQ(rule.getTripWireRegionParamList().size(), 1u);
    EXPECT_EQ(rule.getTripWireRegionParamList()[0].getTargetType(), 3);
    EXPECT_TRUE(rule.getIsGetDetail());
    EXPECT_EQ(rule.getSourceID(), 4);

    TripWireParam other;
    // The list is present, so the missing IsGetDetail alone makes this fail.
    r = read<TripWireParamXml>("<R>" + event + "<TripWireRegionParamList /></R>", other);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "TripWireParamXml::parseDomainXmlNode get IsGetDetail failed \n");
    EXPECT_EQ(other.getSourceID(), 4);  // the event part was read first
}

TEST(TripwireXmlTest, AbilityPrintsCapabilityChildrenAndNeedsLibIdAndEnable)
{
    // No unit is set, so no capability child has a unit attribute. Region has its own shape with
    // edge and region counts, and the plain switches have only enable.
    EXPECT_EQ(written<TripWireAbilityXml>(TripWireAbility(), "TripWireAbility"),
              "<TripWireAbility LibId=\"0\" enable=\"false\">\n"
              "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
              "\t<DetailGet enable=\"false\" />\n"
              "\t<TriggerDirection enable=\"false\" />\n"
              "\t<Bidirection enable=\"false\" />\n"
              "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "</TripWireAbility>\n");

    TripWireAbility ability;
    // LibId is read first and is stored although the read then fails. The message says Enable
    // while the attribute is spelled enable, so the two must not be made alike in the expected
    // text.
    Read r = read<TripWireAbilityXml>("<TripWireAbility LibId=\"3\" />", ability);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "TripWireAbilityXml::parseDomainXmlNode get Enable failed \n");
    EXPECT_EQ(ability.getLibId(), 3);
    r = read<TripWireAbilityXml>("<TripWireAbility enable=\"true\" />", ability);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "TripWireAbilityXml::parseDomainXmlNode get LibId failed \n");

    // Without capability children: true, every capability at false and 0, one line each.
    r = read<TripWireAbilityXml>("<TripWireAbility LibId=\"3\" enable=\"true\" />", ability);
    EXPECT_TRUE(r.ok);
    // Region has a message of its own wording; the eight others share one pattern. The whole
    // output is compared as a single string, so the names in the loop must stay in reading order.
    std::string lines = "IntelligenceAnalyseAbilityXml::getRegionParam get Region Node In TripWireAbility Node Failed! \n";
    for (const char* name : {"DetailGet", "TriggerDirection", "Bidirection", "TargetTypeConstrain", "TargetType",
                             "TargetSizeConstrain", "MinTargetSize", "MaxTargetSize"})
        lines += std::string("IntelligenceAnalyseAbilityXml Failed! get ") + name +
                 " Node In TripWireAbility Node failed! can not find this node! \n";
    EXPECT_EQ(r.printed, lines);
    EXPECT_TRUE(ability.getenable());
}

TEST(TripwireXmlTest, UnitsTravelOnlyWhenSetAndALongUnitIsRefused)
{
    TripWireAbility ability;
    // Sets a unit on one capability only, and leaves enable at false to show that the unit and the
    // maximum are written even then.
    ability.setTargetTypeUnit("px");
    ability.setTargetTypeMax(4);
    ability.setBidirectionEnable(true);
    const std::string text = written<TripWireAbilityXml>(ability, "A");
    EXPECT_NE(text.find("<TargetType enable=\"false\" min=\"0\" max=\"4\" unit=\"px\" />"), std::string::npos);
    EXPECT_NE(text.find("<Bidirection enable=\"true\" />"), std::string::npos);

    // A unit of 10 characters does not fit: the field keeps its value, quietly.
    TripWireAbility back;
    // The two units mark the limit: 9 characters are stored, 10 are not. Refusing the unit does
    // not affect the rest of that child, so the maximum of 2 still arrives.
    const Read r = read<TripWireAbilityXml>(
        "<A LibId=\"1\" enable=\"false\"><Region enable=\"true\" edgeNum=\"4\" maxRegionNum=\"8\" /><DetailGet enable=\"true\" />"
        "<TriggerDirection enable=\"true\" /><Bidirection enable=\"true\" />"
        "<TargetTypeConstrain enable=\"true\" min=\"1\" max=\"2\" unit=\"123456789\" />"
        "<TargetType enable=\"true\" min=\"1\" max=\"2\" unit=\"1234567890\" />"
        "<TargetSizeConstrain enable=\"true\" min=\"1\" max=\"2\" /><MinTargetSize enable=\"true\" min=\"1\" max=\"2\" />"
        "<MaxTargetSize enable=\"true\" min=\"1\" max=\"2\" /></A>",
        back);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_STREQ(back.getTargetTypeConstrainUnit(), "123456789");
    EXPECT_STREQ(back.getTargetTypeUnit(), "");
    EXPECT_EQ(back.getTargetTypeMax(), 2);
    EXPECT_EQ(back.getMaxRegionNum(), 8);
}

// A rule or ability can be created by name, and its own domain type then leads to a mapper. Both
// links are needed to go from a name to readable XML.
TEST(TripwireXmlTest, RuleAndAbilityAreRegisteredAndTheRegionIsNot)
{
    for (const char* name : {"TripWireParam", "TripWireAbility"}) {
        std::unique_ptr<BaseDomain> record(DomainFactory::createSingleDomain(name));
        // Stops here on null, because the next line calls a method on the record.
        ASSERT_NE(record, nullptr) << name;
        EXPECT_NE(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(record->getDomainType())), nullptr);
    }
    // For this number the factory returns null. Regions are still read and written above, through
    // the rule's mapper or by naming their mapper directly.
    EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(2032)), nullptr);
}
