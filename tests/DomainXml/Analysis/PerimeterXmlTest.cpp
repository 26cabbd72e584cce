/*
 * Checks how perimeter regions, the rule that holds them and the matching ability are turned into
 * XML text and read back. Records are written and compared with exact text or fragments of it,
 * then elements with missing or unusable parts are read into records that already hold data. That
 * earlier data shows what a read replaces and what it leaves alone. A region tolerates a bad
 * polygon or grid, while a rule refuses its whole region list when one region lacks an attribute.
 */
#include "DomainXml/Analysis/PerimeterXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Kept in reading order, since the rule test takes the first 5 entries to get a region that lacks
// MaxTargetSize.
const std::vector<Attribute> kPerimeterRegionAttributes = {
    {"Sensitivity", "5", nullptr},  {"TargetTypeConstrain", "true", nullptr}, {"TargetType", "1", nullptr},
    {"TargetSizeConstrain", "true", nullptr}, {"MinTargetSize", "2", nullptr}, {"MaxTargetSize", "3", nullptr}};

// Builds a region with one point, a grid width of 4 and 3 data bytes. None of these is a default,
// so later checks can tell a kept region from a freshly read one.
PerimeterRegionParam heldRegion()
{
    PerimeterRegionParam region;
    PolygonArea polygon;
    polygon.addPoint(1.0f, 2.0f);
    region.setRegion(polygon);
    DetectionAreaV2 grid;
    grid.setWidthCellNumber(4);
    const uint8_t mask[] = {0xff, 0x00, 0x0f};
    grid.setData(mask, 3);
    region.setDetectionAreaV2(grid);
    return region;
}

} // namespace

TEST(PerimeterXmlTest, RegionWritesItsPolygonAndGrid)
{
    // With no data the grid writes DataLength 0 and leaves out the Data attribute altogether.
    EXPECT_EQ(written<PerimeterRegionParamXml>(PerimeterRegionParam(), "PerimeterRegionParam"),
              "<PerimeterRegionParam Sensitivity=\"0\" TargetTypeConstrain=\"false\" TargetType=\"0\" "
              "TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\">\n"
              "\t<Region />\n"
              "\t<DetectionAreaV2 WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
              "</PerimeterRegionParam>\n");
    const std::string text = written<PerimeterRegionParamXml>(heldRegion(), "PerimeterRegionParam");
    EXPECT_NE(text.find("\t<Region>\n\t\t<VLPoint Xval=\"1.000000\" Yval=\"2.000000\" />\n\t</Region>\n"),
              std::string::npos);
    // Data is the mask as base64 text, so 3 bytes become 4 characters, while DataLength counts the
    // bytes before encoding.
    EXPECT_NE(text.find("<DetectionAreaV2 WidthCellNumber=\"4\" HighCellNumber=\"0\" DataLength=\"3\" Data=\"/wAP\" />"),
              std::string::npos);
    PerimeterRegionParam back;
    ASSERT_TRUE((read<PerimeterRegionParamXml>(text, back).ok));
    // Writing the record again and comparing the texts covers every written field at once, nested
    // ones included.
    EXPECT_EQ(written<PerimeterRegionParamXml>(back, "PerimeterRegionParam"), text);

    // No children are passed, because neither the polygon nor the grid is required.
    expectRequiredInOrder<PerimeterRegionParamXml, PerimeterRegionParam>("PerimeterRegionParamXml",
                                                                         kPerimeterRegionAttributes);
}

TEST(PerimeterXmlTest, MissingOrRejectedPolygonAndGridKeepTheirFields)
{
    // The first case has no children at all. The second has a Region without points and a grid
    // with Data "a b"; both are turned down, which counts the same as being absent.
    for (const char* children : {"", "<Region /><DetectionAreaV2 DataLength=\"4\" Data=\"a b\" />"}) {
        PerimeterRegionParam region = heldRegion();
        const Read r = read<PerimeterRegionParamXml>(
            elementText("R", kPerimeterRegionAttributes, kPerimeterRegionAttributes.size(), children), region);
        EXPECT_TRUE(r.ok) << children;
        EXPECT_EQ(r.printed, "") << children;
        EXPECT_EQ(region.getRegion().getPoints().size(), 1u) << children;
        EXPECT_EQ(region.getDetectionAreaV2().getDataLength(), 3) << children;
        EXPECT_EQ(region.getDetectionAreaV2().getWidthCellNumber(), 4) << children;
        // The region's own attribute did change, so the kept polygon and grid are not the result
        // of a read that did nothing.
        EXPECT_EQ(region.getSensitivity(), 5);
    }
}

TEST(PerimeterXmlTest, RuleKeepsItsRegionsWhenOneFails)
{
    // The event part comes before the region list, and a new perimeter rule carries source type 8.
    const std::string rule = written<PerimeterParamXml>(PerimeterParam(), "PerimeterParam");
    EXPECT_NE(rule.find("<PerimeterParam IsGetDetail=\"false\">\n\t<IntelligentEvent SourceType=\"8\""),
              std::string::npos);
    EXPECT_NE(rule.find("\t<PerimeterRegionParamList />\n</PerimeterParam>\n"), std::string::npos);

    // This event gives no SourceType, SourceName or EnableFlag, and the second read below still
    // succeeds with it.
    const std::string event = "<IntelligentEvent SourceID=\"2\" AlarmInterval=\"1\"><ScheduleTimeParam />"
                              "<AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList />"
                              "<RecordActionParamList /></IntelligentEvent>";
    const std::string good = elementText("A", kPerimeterRegionAttributes, kPerimeterRegionAttributes.size(), "");
    const std::string bad = elementText("B", kPerimeterRegionAttributes, 5, "");
    PerimeterParam record;
    record.setPerimeterRegionParamList({heldRegion()});
    // The good region comes first, but the failure of the second drops both and leaves the held
    // region with its 3 data bytes. IsGetDetail and the event part are read earlier, so their new
    // values stay.
    Read r = read<PerimeterParamXml>("<P IsGetDetail=\"TRUE\">" + event + "<PerimeterRegionParamList>" + good + bad +
                                             "</PerimeterRegionParamList></P>",
                                         record);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "PerimeterRegionParamXml::parseDomainXmlNode get MaxTargetSize failed \n");
    ASSERT_EQ(record.getPerimeterRegionParamList().size(), 1u);
    EXPECT_EQ(record.getPerimeterRegionParamList()[0].getDetectionAreaV2().getDataLength(), 3);
    EXPECT_TRUE(record.getIsGetDetail());
    EXPECT_EQ(record.getSourceID(), 2);

    // "TRUE" was read as true above, but "1" gives false without failing the read.
    r = read<PerimeterParamXml>("<P IsGetDetail=\"1\">" + event + "<PerimeterRegionParamList>" + good +
                                        "</PerimeterRegionParamList></P>",
                                    record);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(record.getIsGetDetail());
    ASSERT_EQ(record.getPerimeterRegionParamList().size(), 1u);
    // The held region had 3 data bytes and the new one has no grid, so 0 proves that the list was
    // replaced.
    EXPECT_EQ(record.getPerimeterRegionParamList()[0].getDetectionAreaV2().getDataLength(), 0);
}

TEST(PerimeterXmlTest, AbilityEndsWithASensitivityWithoutUnit)
{
    PerimeterAbility ability;
    // A unit appears in the text only for the capability that has one set; the others are written
    // without the attribute.
    ability.setTargetTypeUnit("123456789");
    EXPECT_EQ(written<PerimeterAbilityXml>(ability, "PerimeterAbility"),
              "<PerimeterAbility LibId=\"0\" enable=\"false\">\n"
              "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
              "\t<DetailGet enable=\"false\" />\n"
              "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" unit=\"123456789\" />\n"
              "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<Sensitivity enable=\"false\" min=\"0\" max=\"0\" />\n"
              "</PerimeterAbility>\n");
    // Sensitivity is given a unit here although the writer prints none for it, and the read still
    // succeeds.
    const std::string children = "<Region enable=\"true\" edgeNum=\"1\" maxRegionNum=\"1\" /><DetailGet enable=\"true\" />"
                                 "<TargetTypeConstrain enable=\"true\" min=\"0\" max=\"0\" />"
                                 "<TargetType enable=\"true\" min=\"0\" max=\"0\" />"
                                 "<TargetSizeConstrain enable=\"true\" min=\"0\" max=\"0\" />"
                                 "<MinTargetSize enable=\"true\" min=\"0\" max=\"0\" />"
                                 "<MaxTargetSize enable=\"true\" min=\"0\" max=\"0\" />"
                                 "<Sensitivity enable=\"true\" min=\"1\" max=\"9\" unit=\"lvl\" />";
    // The children are complete, so LibId and enable are the only parts that can be missing.
    expectRequiredInOrder<PerimeterAbilityXml, PerimeterAbility>(
        "PerimeterAbilityXml", {{"LibId", "1", nullptr}, {"enable", "true", "Enable"}}, children);
    PerimeterAbility back;
    ASSERT_TRUE((read<PerimeterAbilityXml>("<A LibId=\"1\" enable=\"true\">" + children + "</A>", back).ok));
    EXPECT_EQ(back.getSensitivityMax(), 9);
    EXPECT_TRUE(back.getSensitivityEnable());
}
