// Detection rectangles, and the detection grid whose cell mask travels in Base64: the
// mask written only when held, the wire length that only sizes the decoder's buffer, the
// cell numbers kept when missing, and the refusal of lengths that no mask text needs.

#include "DomainXml/Alarm/DetectionAreaXml.h"

#include "DomainXml/MapperTestKit.h"

#include <string>
#include <vector>

using namespace mapper_kit;

namespace {

DetectionAreaV2 gridWithMask(const std::vector<uint8_t>& mask, int width = 22, int high = 18)
{
    DetectionAreaV2 grid;
    grid.setWidthCellNumber(width);
    grid.setHighCellNumber(high);
    grid.setData(mask.data(), static_cast<int32_t>(mask.size()));
    return grid;
}

std::vector<uint8_t> maskOf(const DetectionAreaV2& grid)
{
    if (grid.getData() == nullptr)
        return {};
    return std::vector<uint8_t>(grid.getData(), grid.getData() + grid.getDataLength());
}

std::string gridElement(const std::string& attributes)
{
    return "<DetectionArea " + attributes + " />";
}

} // namespace

TEST(DetectionAreaXmlTest, RectangleElement)
{
    EXPECT_EQ(flat(written<DetectionAreaXml>(DetectionArea(), "DetectionArea")),
              R"(<DetectionArea TopX="0" TopY="0" Width="0" High="0" />)");
    DetectionArea area;
    area.setTopX(1);
    area.setHigh(5);
    ASSERT_TRUE(read<DetectionAreaXml>("<DetectionArea />", area));
    EXPECT_EQ(area.getTopX(), 0);
    EXPECT_EQ(area.getHigh(), 0);
}

TEST(DetectionAreaXmlTest, GridWritesItsMaskOnlyWhenItHoldsOne)
{
    EXPECT_EQ(flat(written<DetectionAreaV2Xml>(DetectionAreaV2(), "DetectionAreaV2")),
              R"(<DetectionAreaV2 WidthCellNumber="0" HighCellNumber="0" DataLength="0" />)");
    const DetectionAreaV2 grid = gridWithMask({0x01, 0x02, 0x03, 0xff});
    const std::string text = flat(written<DetectionAreaV2Xml>(grid, "DetectionArea"));
    EXPECT_EQ(text, R"(<DetectionArea WidthCellNumber="22" HighCellNumber="18" DataLength="4" Data="AQID/w==" />)");

    DetectionAreaV2 back;
    ASSERT_TRUE(read<DetectionAreaV2Xml>(text, back));
    EXPECT_EQ(maskOf(back), (std::vector<uint8_t>{0x01, 0x02, 0x03, 0xff}));
    EXPECT_EQ(back.getWidthCellNumber(), 22);
    EXPECT_EQ(back.getHighCellNumber(), 18);

    DetectionAreaV2 none;
    ASSERT_TRUE(read<DetectionAreaV2Xml>(flat(written<DetectionAreaV2Xml>(DetectionAreaV2(), "G")), none));
    EXPECT_EQ(none.getData(), nullptr);
    EXPECT_EQ(none.getDataLength(), 0);
}

TEST(DetectionAreaXmlTest, WireLengthOnlySizesTheDecoder)
{
    const std::vector<uint8_t> held = {7, 7};
    struct Case {
        const char* attributes;
        std::vector<uint8_t> mask;  // the record's mask afterwards
    };
    const Case cases[] = {
        // No "Data", or an empty one: the held mask stays, whatever the length says.
        {R"(DataLength="4")", held},
        {R"(DataLength="4" Data="")", held},
        // "Data" with a length of 0 or none: taken without decoding, as no bytes.
        {R"(DataLength="0" Data="AQID")", {}},
        {R"(Data="AQID")", {}},
        // Fewer bytes than the length says (up to what the text can hold): the decoded count.
        {R"(DataLength="5" Data="AQID/w==")", {0x01, 0x02, 0x03, 0xff}},
        // Line breaks anywhere are passed over; an incomplete last group gives nothing.
        {"DataLength=\"3\" Data=\"AQ&#x0A;I&#x0D;&#x0A;D\"", {0x01, 0x02, 0x03}},
        {R"(DataLength="3" Data="AQIDBA")", {0x01, 0x02, 0x03}},
    };
    for (const Case& c : cases) {
        DetectionAreaV2 grid = gridWithMask(held);
        ASSERT_TRUE(read<DetectionAreaV2Xml>(gridElement(c.attributes), grid)) << c.attributes;
        EXPECT_EQ(maskOf(grid), c.mask) << c.attributes;
        EXPECT_EQ(grid.getDataLength(), static_cast<int32_t>(c.mask.size())) << c.attributes;
    }

    DetectionAreaV2 shorter;
    ASSERT_TRUE(read<DetectionAreaV2Xml>(gridElement(R"(DataLength="6" Data="AQID/w==")"), shorter));
    EXPECT_NE(flat(written<DetectionAreaV2Xml>(shorter, "G")).find(R"(DataLength="4")"), std::string::npos);
}

TEST(DetectionAreaXmlTest, DecodedMaskMustFitTheBufferTheLengthGives)
{
    // 1,029 bytes are 1,372 Base64 characters; the work buffer holds the length + 1,024.
    const std::string text(1372, 'A');
    DetectionAreaV2 tight = gridWithMask({9});
    EXPECT_FALSE(read<DetectionAreaV2Xml>(gridElement(R"(WidthCellNumber="3" DataLength="4" Data=")" + text + "\""),
                                             tight));
    EXPECT_EQ(tight.getWidthCellNumber(), 3) << "stored before the mask";
    EXPECT_EQ(maskOf(tight), std::vector<uint8_t>{9});

    DetectionAreaV2 fits;
    ASSERT_TRUE(read<DetectionAreaV2Xml>(gridElement(R"(DataLength="5" Data=")" + text + "\""), fits));
    EXPECT_EQ(fits.getDataLength(), 1029);
}

TEST(DetectionAreaXmlTest, TextOutsideTheAlphabetFailsAfterTheCellNumbers)
{
    for (const char* data : {"AQ ID", "AQ&#x09;ID", "AQ*D", "AQ=D", "A===", "AQ&#x0D;ID"}) {
        DetectionAreaV2 grid = gridWithMask({5}, 1, 1);
        EXPECT_FALSE(read<DetectionAreaV2Xml>(
            gridElement(std::string(R"(WidthCellNumber="8" HighCellNumber="6" DataLength="3" Data=")") + data + "\""),
            grid))
            << data;
        EXPECT_EQ(grid.getWidthCellNumber(), 8) << data;
        EXPECT_EQ(grid.getHighCellNumber(), 6) << data;
        EXPECT_EQ(maskOf(grid), std::vector<uint8_t>{5}) << data;
    }
}

TEST(DetectionAreaXmlTest, MissingCellNumbersKeepTheirValues)
{
    DetectionAreaV2 grid = gridWithMask({1}, 4, 3);
    ASSERT_TRUE(read<DetectionAreaV2Xml>(gridElement(R"(HighCellNumber="9")"), grid));
    EXPECT_EQ(grid.getWidthCellNumber(), 4);
    EXPECT_EQ(grid.getHighCellNumber(), 9);
    EXPECT_EQ(maskOf(grid), std::vector<uint8_t>{1});
}

TEST(DetectionAreaXmlTest, LengthsNoMaskTextNeedsAreRefusedBeforeAnythingIsStored)
{
    // A hostile length is never the size of an allocation: negative, beyond what the text
    // can decode to, or beyond any mask the record takes, the read fails untouched.
    for (const char* length : {"-1", "-2000", "4", "100", "2147483647", "33554433"}) {
        DetectionAreaV2 grid = gridWithMask({1, 2}, 4, 3);
        EXPECT_FALSE(read<DetectionAreaV2Xml>(
            gridElement(std::string(R"(WidthCellNumber="8" HighCellNumber="6" DataLength=")") + length +
                        R"(" Data="AQI=")"),
            grid))
            << length;
        EXPECT_EQ(grid.getWidthCellNumber(), 4) << length;
        EXPECT_EQ(grid.getHighCellNumber(), 3) << length;
        EXPECT_EQ(maskOf(grid), (std::vector<uint8_t>{1, 2})) << length;
    }
    // A text of line breaks only holds nothing.
    DetectionAreaV2 grid = gridWithMask({1});
    EXPECT_FALSE(read<DetectionAreaV2Xml>(gridElement(R"(DataLength="1" Data="&#x0A;&#x0A;")"), grid));
    EXPECT_EQ(maskOf(grid), std::vector<uint8_t>{1});
}

TEST(DetectionAreaXmlTest, ListOfGridsIsKeptWhenOneGridFails)
{
    DomainVectorContainer<DetectionAreaV2> list;
    list.elements.push_back(gridWithMask({3}));
    EXPECT_FALSE(readAny<DetectionAreaV2Xml>(
        R"(<DetectionAreaV2List><G DataLength="1" Data="AQ==" /><G DataLength="1" Data="**" /></DetectionAreaV2List>)",
        list));
    ASSERT_EQ(list.elements.size(), 1u);
    EXPECT_EQ(maskOf(list.elements[0]), std::vector<uint8_t>{3});

    ASSERT_TRUE(readAny<DetectionAreaV2Xml>(R"(<L><G DataLength="1" Data="AQ==" /><H /></L>)", list));
    ASSERT_EQ(list.elements.size(), 2u);
    EXPECT_EQ(maskOf(list.elements[0]), std::vector<uint8_t>{1});
    EXPECT_EQ(list.elements[1].getData(), nullptr);
}
