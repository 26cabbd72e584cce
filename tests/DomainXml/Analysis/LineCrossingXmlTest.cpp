/*
 * Checks that line coordinates, held as floats, travel through XML as 32-bit whole numbers. The
 * tests write lines built by line(), read the text back, and compare both the text and the
 * numbers. Fractions are lost on the way out, so a line comes back unchanged only if its
 * coordinates were whole and in range.
 */
#include "DomainXml/Analysis/LineCrossingXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Codec/DomainCodec.h"

#include <gtest/gtest.h>

#include <limits>

using namespace mapper_kit;

namespace {

LineCross line(float sx, float sy, float ex, float ey)
{
    LineCross l;
    l.setLineCrossStartX(sx);
    l.setLineCrossStartY(sy);
    l.setLineCrossEndX(ex);
    l.setLineCrossEndY(ey);
    return l;
}

} // namespace

TEST(LineCrossingXmlTest, CoordinatesTravelAsWholeNumbersCutTowardZero)
{
    EXPECT_EQ(written<LineCrossXml>(LineCross(), "LineCross"),
              "<LineCross LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n");
    const std::string text = written<LineCrossXml>(line(12.9f, -3.7f, 100.0f, 200.5f), "TripWireLine");
    EXPECT_EQ(text, "<TripWireLine LineCrossStartX=\"12\" LineCrossStartY=\"-3\" LineCrossEndX=\"100\" "
                    "LineCrossEndY=\"200\" />\n");
    // Ones are held first, a value that none of the expected results has.
    LineCross back = line(1, 1, 1, 1);
    const Read r = read<LineCrossXml>(text, back);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(back.getLineCrossStartX(), 12.0f);
    EXPECT_EQ(back.getLineCrossStartY(), -3.0f);
    EXPECT_EQ(back.getLineCrossEndX(), 100.0f);
    EXPECT_EQ(back.getLineCrossEndY(), 200.0f);

    // Read as whole numbers: "7.9" gives 7; nothing is required or printed.
    ASSERT_TRUE((read<LineCrossXml>("<L LineCrossEndY=\"7.9\" />", back).ok));
    EXPECT_EQ(back.getLineCrossEndY(), 7.0f);
    EXPECT_EQ(back.getLineCrossStartX(), 0.0f);
    const Read bare = read<LineCrossXml>("<L />", back);
    EXPECT_TRUE(bare.ok);
    EXPECT_EQ(bare.printed, "");
    EXPECT_EQ(back.getLineCrossEndY(), 0.0f);
}

// A coordinate that no 32-bit number holds (NaN, the infinities, values past the range)
// is written at the range's ends or as 0 instead of converting out of range.
TEST(LineCrossingXmlTest, CoordinatesOutsideTheIntegerRangeAreHeldAtItsEnds)
{
    const float inf = std::numeric_limits<float>::infinity();
    // NaN becomes 0, the infinities go to the matching ends, and 3e9 is held at 2147483647.
    EXPECT_EQ(written<LineCrossXml>(line(std::numeric_limits<float>::quiet_NaN(), inf, -inf, 3e9f), "L"),
              "<L LineCrossStartX=\"0\" LineCrossStartY=\"2147483647\" LineCrossEndX=\"-2147483648\" "
              "LineCrossEndY=\"2147483647\" />\n");
    // -2147483648 is itself the lower end and passes unchanged, as does 2147483520, the largest
    // float below 2^31. -0.5 is cut to 0 and written without a sign.
    EXPECT_EQ(written<LineCrossXml>(line(-3e9f, -2147483648.0f, 2147483520.0f, -0.5f), "L"),
              "<L LineCrossStartX=\"-2147483648\" LineCrossStartY=\"-2147483648\" LineCrossEndX=\"2147483520\" "
              "LineCrossEndY=\"0\" />\n");
}

TEST(LineCrossingXmlTest, ListRecordsOfLines)
{
    DomainVectorContainer<LineCross> lines;
    lines.elements = {line(1, 2, 3, 4), line(5, 6, 7, 8), LineCross()};
    NodePtr n;
    ASSERT_TRUE(domainToXmlNode("LineCrossList", &lines, n));
    std::vector<NodePtr> items;
    ASSERT_TRUE(n->getChildNodesByName("LineCross", items));
    EXPECT_EQ(items.size(), 3u);
    // An empty list element is a valid read that drops the three lines held from before.
    const Read r = readAny<LineCrossXml>("<LineCrossList />", lines);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(lines.elements.empty());
}
