/*
 * Checks the XML form of polygons and of the pixel-to-real-size record, both for exact output and
 * for reading incomplete input. Polygon reading adds points to those already held and accepts
 * loose input, as long as there is at least one child. The size record is stricter: both
 * attributes and the segment are required, and whatever was read before a failure stays stored.
 */
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Codec/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mapper_kit;

namespace {

// Turns the points into pairs, which compare with == as a whole list, so number, order and both
// coordinates are checked together.
std::vector<std::pair<float, float>> pointsOf(const PolygonArea& polygon)
{
    std::vector<std::pair<float, float>> out;
    for (const VLPoint& p : polygon.getPoints())
        out.emplace_back(p.getXval(), p.getYval());
    return out;
}

} // namespace

TEST(PolygonAreaXmlTest, OneCornerElementPerPointInOrder)
{
    PolygonArea polygon;
    EXPECT_EQ(written<PolygonAreaXml>(polygon, "Region"), "<Region />\n");
    // These coordinates are exact in binary and fit in six decimals, so the text loses nothing and
    // the pairs can be compared for equality.
    polygon.addPoint(10.5f, 20.0f);
    polygon.addPoint(30.0f, 40.0f);
    polygon.addPoint(50.0f, 60.25f);
    const std::string text = written<PolygonAreaXml>(polygon, "Region");
    EXPECT_EQ(text,
              "<Region>\n"
              "\t<VLPoint Xval=\"10.500000\" Yval=\"20.000000\" />\n"
              "\t<VLPoint Xval=\"30.000000\" Yval=\"40.000000\" />\n"
              "\t<VLPoint Xval=\"50.000000\" Yval=\"60.250000\" />\n"
              "</Region>\n");
    PolygonArea back;
    const Read r = read<PolygonAreaXml>(text, back);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(pointsOf(back), pointsOf(polygon));
}

TEST(PolygonAreaXmlTest, AnyChildIsACornerAndAtLeastOneIsNeeded)
{
    PolygonArea polygon;
    polygon.addPoint(1.0f, 2.0f);
    // An element without children fails silently, and the point already held stays.
    Read r = read<PolygonAreaXml>("<Region />", polygon);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_EQ(pointsOf(polygon).size(), 1u);

    // Appended after the points held; a missing or unreadable value reads 0.
    r = read<PolygonAreaXml>("<Region><VLPoint Xval=\"3\" /><Corner Xval=\"4.5\" Yval=\"5\" />"
                                 "<VLPoint Xval=\"abc\" Yval=\"6\" /></Region>",
                                 polygon);
    EXPECT_TRUE(r.ok);
    // One held point plus three children gives four. The Corner element counts like a VLPoint, the
    // missing Yval gives (3, 0), and "abc" gives (0, 6).
    EXPECT_EQ(pointsOf(polygon),
              (std::vector<std::pair<float, float>>{{1.0f, 2.0f}, {3.0f, 0.0f}, {4.5f, 5.0f}, {0.0f, 6.0f}}));
}

TEST(PixelToRealSizeXmlTest, WritesBothSizesAndTheSegmentChild)
{
    PixelToRealSize size;
    EXPECT_EQ(written<PixelToRealSizeXml>(size, "PixelToRealSize"),
              "<PixelToRealSize RealSize=\"0\" SegmentLayType=\"0\">\n"
              "\t<Segment LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
              "</PixelToRealSize>\n");
    // Neither number yields a mapper from the factory. The unique_ptr would free the object if one
    // were returned.
    EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(2035)), nullptr);
    EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(2036)), nullptr);
}

TEST(PixelToRealSizeXmlTest, SizesAndSegmentAreRequired)
{
    struct Case {
        const char* text;
        bool ok;
        const char* printed;
        int realSize;
        float segmentEndX;
    };
    // The rows follow the reading order: RealSize, SegmentLayType, Segment. Without RealSize the
    // old 9 stays; without SegmentLayType the 5 is already stored. A missing Segment fails without
    // a message, and of two segments the first wins, giving 8 and not 1.
    const Case cases[] = {
        {"<P SegmentLayType=\"2\"><Segment /></P>", false,
         "PixelToRealSizeXml::parseDomainXmlNode get RealSize failed \n", 9, 9.0f},
        {"<P RealSize=\"5\"><Segment /></P>", false,
         "PixelToRealSizeXml::parseDomainXmlNode get SegmentLayType failed \n", 5, 9.0f},
        {"<P RealSize=\"5\" SegmentLayType=\"2\" />", false, "", 5, 9.0f},
        {"<P RealSize=\"5\" SegmentLayType=\"2\"><Segment LineCrossEndX=\"8\" /><Segment LineCrossEndX=\"1\" /></P>",
         true, "", 5, 8.0f},
    };
    for (const Case& c : cases) {
        PixelToRealSize size;
        // Each case starts from a new record holding 9 in both checked fields, a value no input
        // contains, so an unchanged field is easy to tell.
        size.setRealSize(9);
        LineCross segment;
        segment.setLineCrossEndX(9.0f);
        size.setSegment(segment);
        const Read r = read<PixelToRealSizeXml>(c.text, size);
        EXPECT_EQ(r.ok, c.ok) << c.text;
        EXPECT_EQ(r.printed, c.printed) << c.text;
        EXPECT_EQ(size.getRealSize(), c.realSize) << c.text;
        EXPECT_EQ(size.getSegment().getLineCrossEndX(), c.segmentEndX) << c.text;
    }
}
