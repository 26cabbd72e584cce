// Areas, colours, on-screen display canvases, the on-screen display of a device and the
// cash-register overlay.

#include "DomainXml/Display/OSDCanvasXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Sets all four numbers, so tests can start from values other than 0 and notice a reset.
AreaParam area(int topX, int topY, int width, int height)
{
    AreaParam a;
    a.setTopX(topX);
    a.setTopY(topY);
    a.setWidth(width);
    a.setHeight(height);
    return a;
}

// Gives every field that the canvas writes a value other than its default. The text item keeps its
// ArrowID, Type and ShowMode at 0, which is why these appear as "0" in the expected text.
CanvasProper filledCanvas()
{
    OSDInfo text;
    text.setAreaID(1);
    text.setEnableFlag(true);
    text.setInfo("Gate 1");
    CanvasProper canvas;
    canvas.setAreaParam(area(10, 20, 300, 40));
    canvas.setFrontWidth(16);
    canvas.setFrontHeight(32);
    canvas.setAlignMode(2);
    canvas.setAreaID(1);
    canvas.setOSDInfoList({text});
    return canvas;
}

} // namespace

TEST(OSDCanvasXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<AreaParamXml>(AreaParam(), "AreaParam"),
              "<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n");
    EXPECT_EQ(written<ColorParamXml>(ColorParam(), "ColorParam"),
              "<ColorParam Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" />\n");
    // The print time is a single nested record and is written even with default values; the camera
    // list shrinks to an empty element.
    EXPECT_EQ(written<DeviceOSDInfoXml>(DeviceOSDInfo(), "DeviceOSDInfo"),
              "<DeviceOSDInfo PositionOSDType=\"0\">\n"
              "\t<OSDPrintTime OSDType=\"0\" Time=\"0\" />\n"
              "\t<VideoOSDInfoList />\n"
              "</DeviceOSDInfo>\n");

    mapper_kit::MapperLines lines;  // an empty text list is written without a line
    EXPECT_EQ(written<CanvasProperXml>(CanvasProper(), "CanvasProper"),
              "<CanvasProper FrontWidth=\"0\" FrontHeight=\"0\" AlignMode=\"0\" AreaID=\"0\">\n"
              "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
              "\t<OSDInfoList />\n"
              "</CanvasProper>\n");
    // Taking the collected lines after writing shows that an empty OSDInfoList is not reported as
    // a failure.
    EXPECT_EQ(lines.take(), "");
}

TEST(OSDCanvasXmlTest, CanvasTravelsBothWays)
{
    // Attributes come first, then the area, then the text items. The literal must match
    // filledCanvas() field by field, because it is compared with what that record writes.
    const char* const text =
        "<CanvasProper FrontWidth=\"16\" FrontHeight=\"32\" AlignMode=\"2\" AreaID=\"1\">\n"
        "\t<AreaParam TopX=\"10\" TopY=\"20\" Width=\"300\" Height=\"40\" />\n"
        "\t<OSDInfoList>\n"
        "\t\t<OSDInfo AreaID=\"1\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"true\" ShowMode=\"0\" Info=\"Gate 1\" />\n"
        "\t</OSDInfoList>\n"
        "</CanvasProper>\n";
    EXPECT_EQ(written<CanvasProperXml>(filledCanvas(), "CanvasProper"), text);
    mapper_kit::MapperLines lines;
    CanvasProper readBack;
    ASSERT_TRUE(read<CanvasProperXml>(text, readBack));
    // Every attribute, the area and the list are there, so reading has nothing to report.
    EXPECT_EQ(lines.take(), "");
    EXPECT_EQ(written<CanvasProperXml>(readBack, "CanvasProper"), text);
}

TEST(OSDCanvasXmlTest, CanvasReportsWhatItMissesAndGoesOn)
{
    CanvasProper canvas = filledCanvas();
    mapper_kit::MapperLines lines;
    ASSERT_TRUE(read<CanvasProperXml>("<CanvasProper />", canvas));
    // The lines follow the order of reading: four attributes, then the list, whose absence gives
    // two lines. The missing AreaParam gives none. The comparison is exact, down to the blank
    // before the line break in the attribute messages.
    EXPECT_EQ(lines.take(),
              "getProperty get FrontWidth failed \n"
              "getProperty get FrontHeight failed \n"
              "getProperty get AlignMode failed \n"
              "getProperty get AreaID failed \n"
              "getConfigNode NODE_OSD_INFO_LIST failed\n"
              "parseDomainXmlNode objOSDInfoList failed\n");
    // A reported attribute is still stored, as 0: the canvas held 16, 32, 2 and 1 before. Reading
    // returns true all the same, so the return value does not tell a caller that something was
    // missing.
    EXPECT_EQ(canvas.getFrontWidth(), 0);
    EXPECT_EQ(canvas.getFrontHeight(), 0);
    EXPECT_EQ(canvas.getAlignMode(), 0);
    EXPECT_EQ(canvas.getAreaID(), 0);
    EXPECT_TRUE(canvas.getOSDInfoList().empty());
    EXPECT_EQ(canvas.getAreaParam().getWidth(), 300);  // no "AreaParam" child: kept

    canvas = filledCanvas();
    mapper_kit::MapperLines quiet;
    // All four attributes and an empty list element are present. That is enough for silence: an
    // empty list clears the texts without a message, and the absent area is not mentioned either.
    ASSERT_TRUE(read<CanvasProperXml>(
        "<CanvasProper FrontWidth=\"8\" FrontHeight=\"9\" AlignMode=\"1\" AreaID=\"3\"><OSDInfoList /></CanvasProper>",
        canvas));
    EXPECT_EQ(quiet.take(), "");
    EXPECT_TRUE(canvas.getOSDInfoList().empty());
    EXPECT_EQ(canvas.getAreaID(), 3);
}

TEST(OSDCanvasXmlTest, DeviceOSDInfoKeepsThePrintTimeAndEmptiesTheCameras)
{
    // A camera without texts still writes its empty OSDInfoList, so the text survives reading and
    // writing unchanged.
    const char* const text =
        "<DeviceOSDInfo PositionOSDType=\"2\">\n"
        "\t<OSDPrintTime OSDType=\"1\" Time=\"5\" />\n"
        "\t<VideoOSDInfoList>\n"
        "\t\t<VideoOSDInfo CameraId=\"3\">\n"
        "\t\t\t<OSDInfoList />\n"
        "\t\t</VideoOSDInfo>\n"
        "\t</VideoOSDInfoList>\n"
        "</DeviceOSDInfo>\n";
    DeviceOSDInfo info;
    ASSERT_TRUE(read<DeviceOSDInfoXml>(text, info));
    EXPECT_EQ(written<DeviceOSDInfoXml>(info, "DeviceOSDInfo"), text);

    // Reads into the record filled above. The 5 checked below can only come from the first text,
    // since this element has no print time; the camera list, missing as well, is emptied instead.
    ASSERT_TRUE(read<DeviceOSDInfoXml>("<DeviceOSDInfo PositionOSDType=\"1\" />", info));
    EXPECT_EQ(info.getPositionOSDType(), 1);
    EXPECT_EQ(info.getOSDPrintTime().getTime(), 5);
    EXPECT_TRUE(info.getVideoOSDInfoList().empty());
}

TEST(OSDCanvasXmlTest, CashRegisterOverlay)
{
    EXPECT_EQ(written<CashRegistersParamXml>(CashRegistersParam(), "CashRegistersParam"),
              "<CashRegistersParam EnableFlag=\"false\" OSDTopX=\"0\" OSDTopY=\"0\" OSDLanguage=\"0\" Model=\"0\">\n"
              "\t<OSDCameraList />\n"
              "\t<ExternInterface InterfaceType=\"0\">\n"
              "\t\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
              "FlowControl=\"0\" />\n"
              "\t</ExternInterface>\n"
              "</CashRegistersParam>\n");

    CashRegistersParam cash;
    cash.setOSDCameraList({1, 3});
    // Looks only for the camera part, as the surrounding text is compared in full above. Each
    // number becomes an OSDCamera element with an attribute of the same name.
    EXPECT_NE(written<CashRegistersParamXml>(cash, "CashRegistersParam")
                  .find("\t<OSDCameraList>\n\t\t<OSDCamera OSDCamera=\"1\" />\n\t\t<OSDCamera OSDCamera=\"3\" />\n"
                        "\t</OSDCameraList>\n"),
              std::string::npos);

    // Only "OSDCamera" children count; without any, the cameras stay.
    struct Case {
        const char* list;
        std::vector<int32_t> expected;
    };
    // The first three rows offer no OSDCamera child: no list, an empty list and an item with
    // another tag. In the last row the item without its attribute is skipped, leaving 4 and 6, and
    // these replace 1 and 3 instead of joining them.
    const Case cases[] = {
        {"", {1, 3}},
        {"<OSDCameraList />", {1, 3}},
        {"<OSDCameraList><Camera OSDCamera=\"5\" /></OSDCameraList>", {1, 3}},
        {"<OSDCameraList><OSDCamera OSDCamera=\"4\" /><OSDCamera /><OSDCamera OSDCamera=\"6\" /></OSDCameraList>", {4, 6}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row, so the outcome of one case cannot pass into the next and cash
        // still holds {1, 3} afterwards.
        CashRegistersParam readBack = cash;
        ASSERT_TRUE(read<CashRegistersParamXml>(std::string("<CashRegistersParam>") + c.list + "</CashRegistersParam>",
                                                    readBack));
        EXPECT_EQ(readBack.getOSDCameraList(), c.expected) << c.list;
    }

    // A missing interface keeps the record's; a present one is read.
    ExternInterface port;
    port.setInterfaceType(2);
    cash.setExternInterface(port);
    // The element has no ExternInterface child, so the type 2 set above must survive, while "TRUE"
    // shows that the flag accepts capitals.
    ASSERT_TRUE(read<CashRegistersParamXml>("<CashRegistersParam EnableFlag=\"TRUE\" />", cash));
    EXPECT_TRUE(cash.getEnableFlag());
    EXPECT_EQ(cash.getExternInterface().getInterfaceType(), 2);
    ASSERT_TRUE(read<CashRegistersParamXml>(
        "<CashRegistersParam><ExternInterface><RS485Device ComName=\"COM2\" /></ExternInterface></CashRegistersParam>",
        cash));
    // A present interface is read as a whole: it carries no InterfaceType, so the 2 becomes 0 even
    // though only the port name was given.
    EXPECT_EQ(cash.getExternInterface().getInterfaceType(), 0);
    EXPECT_EQ(cash.getExternInterface().getRS485Device().getComName(), "COM2");
}

TEST(OSDCanvasXmlTest, AreaNumbersReadTheirLeadingDigits)
{
    struct Case {
        const char* width;
        int expected;
    };
    // Digits are read up to the first other character, so "640px" gives 640, and a leading blank
    // and sign are allowed. With no digits in front, as in "px640" or the empty text, the result
    // is 0.
    const Case cases[] = {{"640px", 640}, {"px640", 0}, {" -12", -12}, {"", 0}};
    for (const Case& c : cases) {
        AreaParam a = area(1, 2, 3, 4);
        // The area starts at 1, 2, 3, 4 and the element gives only TopX and Width; TopY and Height
        // are missing and fall from 2 and 4 to 0.
        ASSERT_TRUE(read<AreaParamXml>(std::string("<AreaParam TopX=\"5\" Width=\"") + c.width + "\" />", a));
        EXPECT_EQ(a.getWidth(), c.expected) << c.width;
        EXPECT_EQ(a.getTopX(), 5);
        EXPECT_EQ(a.getTopY(), 0);
        EXPECT_EQ(a.getHeight(), 0);
    }
}

TEST(OSDCanvasXmlTest, AColourMapperRefusesACanvas)
{
    CanvasProper canvas = filledCanvas();
    const std::string before = written<CanvasProperXml>(canvas, "CanvasProper");
    // The cast to BaseDomain selects the overload that accepts any record, so the mismatch can
    // only be found at run time. The mapper answers false.
    EXPECT_FALSE(ColorParamXml().parseDomainXmlNode(mapper_kit::parse("<ColorParam Red=\"1\" />"),
                                                    static_cast<BaseDomain&>(canvas)));
    // The refusal has to come before anything is stored; the text taken beforehand would reveal a
    // changed field.
    EXPECT_EQ(written<CanvasProperXml>(canvas, "CanvasProper"), before);
}

TEST(OSDCanvasXmlTest, RegisteredUnderTheirNumbers)
{
    // Type number, single name, list name and item tag, in that order. A new mapper of this family
    // needs a row here.
    expectRegisteredClasses({
        {29, "AreaParam", "AreaParamList", "AreaParam"},
        {79, "ColorParam", "ColorParamList", "ColorParam"},
        {65, "CanvasProper", "CanvasProperList", "CanvasProper"},
        {109, "DeviceOSDInfo", "DeviceOSDInfoList", "DeviceOSDInfo"},
        {66, "CashRegistersParam", "CashRegistersParamList", "CashRegistersParam"},
    });
}

TEST(OSDCanvasXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerOSDCanvasXml));
}
