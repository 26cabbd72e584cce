/*
 * Checks the mappers for the tripwire rule with two lines: its region, the rule around it, and its
 * ability. The region mixes strict and lenient parts: six attributes are required, while the
 * trigger directions and the two lines may be missing and then keep what the record held. Tests of
 * the lenient parts therefore start from a shared element head with the required attributes and
 * preset the record with recognisable values. The rule test also shows which values are already
 * stored when a read fails.
 */
#include "DomainXml/Analysis/MultiLineTripwireXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// The trigger directions are left out on purpose: they are not required, so they don't belong in
// the check of required attributes.
const std::vector<Attribute> kMultiRegionAttributes = {
    {"TargetTypeConstrain", "true", nullptr}, {"TargetType", "1", nullptr},   {"TargetSizeConstrain", "false", nullptr},
    {"MinTargetSize", "2", nullptr},          {"MaxTargetSize", "3", nullptr}, {"TimeInterval", "4", nullptr}};

// The tag is left open so that a test can add attributes and then close it, either with " />" or
// with ">", children and "</R>".
const char* const kMultiRegionHead =
    "<R TargetTypeConstrain=\"true\" TargetType=\"1\" TargetSizeConstrain=\"false\" MinTargetSize=\"2\" "
    "MaxTargetSize=\"3\" TimeInterval=\"4\"";

// One coordinate is enough to tell which line ended up where; the other three stay 0.
LineCross lineEndingAt(float x)
{
    LineCross line;
    line.setLineCrossEndX(x);
    return line;
}

} // namespace

TEST(MultiLineTripwireXmlTest, RegionWritesBothLinesUnderTheirOwnNames)
{
    MultiTripWireRegionParam region;
    region.setTriggerDirection1(1);
    region.setTriggerDirection2(-2);
    region.setLineCross1(lineEndingAt(10.0f));
    region.setLineCross2(lineEndingAt(20.0f));
    // Both children have the same attributes and differ just in tag, so the end points 10 and 20
    // would reveal a swap. The direction -2 shows that the sign is written.
    EXPECT_EQ(written<MultiTripWireRegionParamXml>(region, "MultiTripWireRegionParam"),
              "<MultiTripWireRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" "
              "MinTargetSize=\"0\" MaxTargetSize=\"0\" TimeInterval=\"0\" TriggerDirection1=\"1\" "
              "TriggerDirection2=\"-2\">\n"
              "\t<LineCross1 LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"10\" LineCrossEndY=\"0\" />\n"
              "\t<LineCross2 LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"20\" LineCrossEndY=\"0\" />\n"
              "</MultiTripWireRegionParam>\n");
    expectRequiredInOrder<MultiTripWireRegionParamXml, MultiTripWireRegionParam>("MultiTripWireRegionParamXml",
                                                                                 kMultiRegionAttributes);
}

TEST(MultiLineTripwireXmlTest, TriggerDirectionsAreReadAsRealsAndKeptWhenMissing)
{
    struct Case {
        const char* text;  // null: no attribute
        int expected;
    };
    // Values are parsed as reals and then cut toward zero: 2.9 gives 2 and -2.5 gives -2. Text
    // that is no number gives 0, and 1e10 is held at the largest 32-bit integer.
    for (const Case& c : {Case{"2", 2}, Case{"2.9", 2}, Case{"3.7", 3}, Case{"-1.5", -1}, Case{"-2.5", -2},
                          Case{"abc", 0}, Case{"1e10", 2147483647}, Case{nullptr, 8}}) {
        MultiTripWireRegionParam region;
        // No text in the table yields 8, so finding it afterwards proves that a missing attribute
        // left the field alone.
        region.setTriggerDirection1(8);
        region.setTriggerDirection2(8);
        std::string text = kMultiRegionHead;
        if (c.text != nullptr)
            text += std::string(" TriggerDirection1=\"") + c.text + "\" TriggerDirection2=\"" + c.text + "\"";
        const Read r = read<MultiTripWireRegionParamXml>(text + " />", region);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.printed, "");
        EXPECT_EQ(region.getTriggerDirection1(), c.expected) << (c.text ? c.text : "missing");
        EXPECT_EQ(region.getTriggerDirection2(), c.expected) << (c.text ? c.text : "missing");
    }
}

TEST(MultiLineTripwireXmlTest, SecondLineIsSoughtOnlyAfterTheFirst)
{
    struct Case {
        const char* children;
        float first;
        float second;
    };
    // With LineCross2 alone, neither line is read and both keep 1 and 2. With LineCross1 alone,
    // the first becomes 5 and the second keeps 2. The last case has both in reverse order and both
    // are read, so the rule concerns which elements exist, not their order in the text.
    const Case cases[] = {
        {"<LineCross2 LineCrossEndX=\"7\" />", 1.0f, 2.0f},
        {"<LineCross1 LineCrossEndX=\"5\" />", 5.0f, 2.0f},
        {"<LineCross2 LineCrossEndX=\"7\" /><LineCross1 LineCrossEndX=\"5\" />", 5.0f, 7.0f},
    };
    for (const Case& c : cases) {
        MultiTripWireRegionParam region;
        region.setLineCross1(lineEndingAt(1.0f));
        region.setLineCross2(lineEndingAt(2.0f));
        const Read r = read<MultiTripWireRegionParamXml>(std::string(kMultiRegionHead) + ">" + c.children + "</R>",
                                                             region);
        EXPECT_TRUE(r.ok) << c.children;
        EXPECT_EQ(region.getLineCross1().getLineCrossEndX(), c.first) << c.children;
        EXPECT_EQ(region.getLineCross2().getLineCrossEndX(), c.second) << c.children;
    }
}

TEST(MultiLineTripwireXmlTest, RuleAndAbility)
{
    MultiTripWireParam rule;
    const std::string text = written<MultiTripWireParamXml>(rule, "MultiTripWireParam");
    EXPECT_NE(text.find("<MultiTripWireParam IsGetDetail=\"false\">\n\t<IntelligentEvent SourceType=\"10\""),
              std::string::npos);
    EXPECT_NE(text.find("\t<MultiTripWireRegionParamList />\n</MultiTripWireParam>\n"), std::string::npos);
    // The text was written while the rule was still at its defaults. Giving the rule a region and
    // a true flag now lets the read prove that it clears both.
    rule.setMultiTripWireRegionParamList({MultiTripWireRegionParam()});
    rule.setIsGetDetail(true);
    ASSERT_TRUE((read<MultiTripWireParamXml>(text, rule).ok));
    EXPECT_TRUE(rule.getMultiTripWireRegionParamList().empty());
    EXPECT_FALSE(rule.getIsGetDetail());

    // Without the region list: false without a line, the event part and the flag stored.
    const std::string withoutList = "<R IsGetDetail=\"true\"><IntelligentEvent SourceID=\"3\" /></R>";
    const Read r = read<MultiTripWireParamXml>(withoutList, rule);
    EXPECT_FALSE(r.ok);
    // The message comes from the mapper of the nested event, which has no AlarmInterval. A failed
    // read does not roll back: SourceID 3 and the true flag, false before this read, are both in
    // the rule.
    EXPECT_EQ(r.printed, "IntelligentEventXml::parseDomainXmlNode get AlarmInterval failed \n");
    EXPECT_EQ(rule.getSourceID(), 3);
    EXPECT_TRUE(rule.getIsGetDetail());

    // TriggerDirection is a plain switch here and has no range, unlike the TimeInterval that
    // follows it.
    EXPECT_EQ(written<MultiTripWireAbilityXml>(MultiTripWireAbility(), "MultiTripWireAbility"),
              "<MultiTripWireAbility LibId=\"0\" enable=\"false\">\n"
              "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
              "\t<DetailGet enable=\"false\" />\n"
              "\t<TriggerDirection enable=\"false\" />\n"
              "\t<TimeInterval enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "</MultiTripWireAbility>\n");
    MultiTripWireAbility ability;
    const Read a = read<MultiTripWireAbilityXml>("<A enable=\"true\" />", ability);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.printed, "MultiTripWireAbilityXml::parseDomainXmlNode get LibId failed \n");
    // LibId is read before enable, so it is already stored as 4 when the missing enable ends the
    // read. The message spells the name with a capital E.
    const Read e = read<MultiTripWireAbilityXml>("<A LibId=\"4\" />", ability);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.printed, "MultiTripWireAbilityXml::parseDomainXmlNode get Enable failed \n");
    EXPECT_EQ(ability.getLibId(), 4);
}
