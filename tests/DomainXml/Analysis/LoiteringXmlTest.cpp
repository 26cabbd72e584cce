// The loitering and multi-area loitering rules.

#include "DomainXml/Analysis/LoiteringXml.h"
#include "DomainXml/Analysis/MultiAreaLoiteringXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// The order matters twice: it is the order in which the attributes are required, and a test below
// changes IsAnalysisPath through its index, 6. Inserting an attribute before it means changing
// that index too.
const std::vector<Attribute> kLoiterRegionAttributes = {
    {"TargetTypeConstrain", "true", nullptr}, {"TargetType", "1", nullptr},   {"TargetSizeConstrain", "true", nullptr},
    {"MinTargetSize", "2", nullptr},          {"MaxTargetSize", "3", nullptr}, {"MinTime", "4", nullptr},
    {"IsAnalysisPath", "true", nullptr}};

// MinTime sits at index 3, so taking the first three entries gives an element that lacks it; the
// failing region in the rule test is built that way.
const std::vector<Attribute> kMultiLoiterRegionAttributes = {
    {"TargetSizeConstrain", "true", nullptr}, {"MinTargetSize", "2", nullptr}, {"MaxTargetSize", "3", nullptr},
    {"MinTime", "4", nullptr},                {"AnalysisPath", "true", nullptr}, {"ForbiddenType", "false", nullptr},
    {"Minimum", "5", nullptr},                {"Maximum", "6", nullptr}};

// One corner is enough to make a polygon count as non-empty, and using x for both coordinates lets
// a test tell polygons apart by a single number.
PolygonArea onePoint(float x)
{
    PolygonArea polygon;
    polygon.addPoint(x, x);
    return polygon;
}

} // namespace

TEST(LoiteringXmlTest, RegionsPrintExactlyAndRequireEveryAttribute)
{
    LoiterRegionParam region;
    region.setRegion(onePoint(1.5f));
    // Corners are nested one level below Region and written with six decimals, unlike the
    // whole-number attributes of the region itself.
    EXPECT_EQ(written<LoiterRegionParamXml>(region, "LoiterRegionParam"),
              "<LoiterRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" "
              "MinTargetSize=\"0\" MaxTargetSize=\"0\" MinTime=\"0\" IsAnalysisPath=\"false\">\n"
              "\t<Region>\n"
              "\t\t<VLPoint Xval=\"1.500000\" Yval=\"1.500000\" />\n"
              "\t</Region>\n"
              "</LoiterRegionParam>\n");
    EXPECT_EQ(written<MultiLoiterRegionParamXml>(MultiLoiterRegionParam(), "MultiLoiterRegionParam"),
              "<MultiLoiterRegionParam TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\" "
              "MinTime=\"0\" AnalysisPath=\"false\" ForbiddenType=\"false\" Minimum=\"0\" Maximum=\"0\">\n"
              "\t<Region />\n"
              "</MultiLoiterRegionParam>\n");
    // The class name is passed as text because failure messages start with it, as in
    // "MultiLoiterRegionParamXml::parseDomainXmlNode get MinTime failed".
    expectRequiredInOrder<LoiterRegionParamXml, LoiterRegionParam>("LoiterRegionParamXml", kLoiterRegionAttributes);
    expectRequiredInOrder<MultiLoiterRegionParamXml, MultiLoiterRegionParam>("MultiLoiterRegionParamXml",
                                                                             kMultiLoiterRegionAttributes);
}

TEST(LoiteringXmlTest, PolygonIsReplacedWholeOnlyByOneWithCorners)
{
    struct Case {
        const char* children;
        std::size_t points;
        float firstX;
    };
    // Without a Region, or with an empty one, the held corner at 9 survives. The third case has
    // two corners and must end with exactly two, the first at x = 1; had they been added to the
    // held polygon, there would be three, starting at 9.
    const Case cases[] = {
        {"", 1, 9.0f},
        {"<Region />", 1, 9.0f},
        {"<Region><VLPoint Xval=\"1\" Yval=\"2\" /><VLPoint Xval=\"3\" Yval=\"4\" /></Region>", 2, 1.0f},
    };
    for (const Case& c : cases) {
        MultiLoiterRegionParam region;
        region.setRegion(onePoint(9.0f));
        // The attributes are complete in each case, so the children alone decide the outcome.
        const Read r = read<MultiLoiterRegionParamXml>(
            elementText("R", kMultiLoiterRegionAttributes, kMultiLoiterRegionAttributes.size(), c.children), region);
        EXPECT_TRUE(r.ok) << c.children;
        ASSERT_EQ(region.getRegion().getPoints().size(), c.points) << c.children;
        EXPECT_EQ(region.getRegion().getPoints()[0].getXval(), c.firstX) << c.children;
    }

    // "IsAnalysisPath" that is no flag text reads false, and the reading goes on.
    LoiterRegionParam loiter;
    // Set to true first, so that the false expected below has to come from reading "yes".
    loiter.setIsAnalysisPath(true);
    std::vector<Attribute> attributes = kLoiterRegionAttributes;
    attributes[6].value = "yes";
    ASSERT_TRUE((read<LoiterRegionParamXml>(elementText("R", attributes, attributes.size(), ""), loiter).ok));
    EXPECT_FALSE(loiter.getIsAnalysisPath());
}

TEST(LoiteringXmlTest, RulesAreTheRuleShapeWithTheirOwnCodes)
{
    const std::string loiter = written<LoiterParamXml>(LoiterParam(), "LoiterParam");
    // The two rules share one shape and are told apart by the source type in the event part: 11
    // for loitering and 12 for the multi-area kind.
    EXPECT_NE(loiter.find("<IntelligentEvent SourceType=\"11\""), std::string::npos);
    // Searching for the list together with the closing tag of the rule proves that the list is the
    // last child, after the event.
    EXPECT_NE(loiter.find("\t<LoiterRegionParamList />\n</LoiterParam>\n"), std::string::npos);
    const std::string multi = written<MultiLoiterParamXml>(MultiLoiterParam(), "MultiLoiterParam");
    EXPECT_NE(multi.find("<IntelligentEvent SourceType=\"12\""), std::string::npos);
    EXPECT_NE(multi.find("\t<MultiLoiterRegionParamList />\n</MultiLoiterParam>\n"), std::string::npos);

    // A second list child is ignored; a failing second region keeps the rule's list.
    const std::string event = "<IntelligentEvent AlarmInterval=\"1\"><ScheduleTimeParam /><AlarmLinkageParamList />"
                              "<PTZActionParamList /><AlarmOutActionList /><RecordActionParamList /></IntelligentEvent>";
    // The count passed to elementText says how many leading attributes are written: all eight
    // here, three for the failing region.
    const std::string good =
        elementText("A", kMultiLoiterRegionAttributes, kMultiLoiterRegionAttributes.size(), "");
    const std::string bad = elementText("B", kMultiLoiterRegionAttributes, 3, "");  // no MinTime
    MultiLoiterParam rule;
    // The held region is a default one with MinTime 0, while the valid region in the text has
    // MinTime 4. After the failure, the size of 1 and the 0 together prove that the held list
    // stayed and that the valid region was not stored in its place.
    rule.setMultiLoiterRegionParamList({MultiLoiterRegionParam()});
    Read r = read<MultiLoiterParamXml>("<X IsGetDetail=\"true\">" + event + "<MultiLoiterRegionParamList>" + good +
                                               bad + "</MultiLoiterRegionParamList></X>",
                                           rule);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "MultiLoiterRegionParamXml::parseDomainXmlNode get MinTime failed \n");
    EXPECT_EQ(rule.getMultiLoiterRegionParamList().size(), 1u);
    EXPECT_EQ(rule.getMultiLoiterRegionParamList()[0].getMinTime(), 0);

    LoiterParam loiterRule;
    // The region in the second list carries the multi-area attributes and so lacks
    // TargetTypeConstrain, which a loitering region requires. Had that list been read, the read
    // would have failed; success and an empty list show that the first one was used.
    r = read<LoiterParamXml>("<X IsGetDetail=\"true\">" + event + "<LoiterRegionParamList />"
                                     "<LoiterRegionParamList>" + good + "</LoiterRegionParamList></X>",
                                 loiterRule);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(loiterRule.getLoiterRegionParamList().empty());
    // The event and the list are both complete here, which leaves the missing IsGetDetail as the
    // sole cause of the failure.
    r = read<LoiterParamXml>("<X>" + event + "<LoiterRegionParamList /></X>", loiterRule);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "LoiterParamXml::parseDomainXmlNode get IsGetDetail failed \n");
}

TEST(LoiteringXmlTest, AbilitiesPrintTheirCapabilitiesInOrder)
{
    // The children have a fixed order that differs from the region's attributes: AnalysisPath
    // comes right after DetailGet, not last. Default capabilities write no unit attribute.
    EXPECT_EQ(written<LoiterAbilityXml>(LoiterAbility(), "LoiterAbility"),
              "<LoiterAbility LibId=\"0\" enable=\"false\">\n"
              "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
              "\t<DetailGet enable=\"false\" />\n"
              "\t<AnalysisPath enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MinTime enable=\"false\" min=\"0\" max=\"0\" />\n"
              "</LoiterAbility>\n");
    // The multi-area ability has no target type entries and adds three at the end. ForbiddenType
    // is a plain switch, so it has no min and max.
    EXPECT_EQ(written<MultiLoiterAbilityXml>(MultiLoiterAbility(), "MultiLoiterAbility"),
              "<MultiLoiterAbility LibId=\"0\" enable=\"false\">\n"
              "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
              "\t<DetailGet enable=\"false\" />\n"
              "\t<AnalysisPath enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MinTime enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<ForbiddenType enable=\"false\" />\n"
              "\t<Minimum enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<Maximum enable=\"false\" min=\"0\" max=\"0\" />\n"
              "</MultiLoiterAbility>\n");
    // The third field gives the name used in the failure message where it differs from the
    // attribute: a missing "enable" is reported as "Enable". With nullptr the attribute's own name
    // is used.
    const std::vector<Attribute> attributes = {{"LibId", "1", nullptr}, {"enable", "true", "Enable"}};
    // All ten capabilities are present, so a failure in the check below can be put down to the
    // attribute left out.
    const std::string multiChildren = "<Region enable=\"true\" edgeNum=\"1\" maxRegionNum=\"1\" /><DetailGet enable=\"true\" />"
                                      "<AnalysisPath enable=\"true\" min=\"0\" max=\"0\" />"
                                      "<TargetSizeConstrain enable=\"true\" min=\"0\" max=\"0\" />"
                                      "<MinTargetSize enable=\"true\" min=\"0\" max=\"0\" />"
                                      "<MaxTargetSize enable=\"true\" min=\"0\" max=\"0\" />"
                                      "<MinTime enable=\"true\" min=\"0\" max=\"0\" /><ForbiddenType enable=\"true\" />"
                                      "<Minimum enable=\"true\" min=\"0\" max=\"0\" /><Maximum enable=\"true\" min=\"0\" max=\"0\" />";
    expectRequiredInOrder<MultiLoiterAbilityXml, MultiLoiterAbility>("MultiLoiterAbilityXml", attributes,
                                                                     multiChildren);
    MultiLoiterAbility ability;
    // ForbiddenType is checked by itself because it is read from an element without a range; a
    // default ability has it off, so true must come from the text.
    ASSERT_TRUE((read<MultiLoiterAbilityXml>(elementText("A", attributes, 2, multiChildren), ability).ok));
    EXPECT_TRUE(ability.getForbiddenTypeEnable());
}
