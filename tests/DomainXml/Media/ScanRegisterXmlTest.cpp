/*
 * Checks the scan register mapper, whose camera list follows rules of its own. An empty or missing
 * list element keeps the old cameras, and list items are matched by name. The external interface
 * is kept when its element is missing, but is replaced as a whole when the element is present.
 */
#include "DomainXml/Media/ScanRegisterXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(ScanRegisterXmlTest, ElementForm)
{
    checkForms<ScanRegistersParamXml>("ScanRegistersParam",
                                      "<ScanRegistersParam EnableFlag=\"false\" OSDTopX=\"0\" OSDTopY=\"0\" DisplayNum=\"0\">\n"
                                      "\t<OSDCameraList />\n"
                                      "\t<ExternInterface InterfaceType=\"0\">\n"
                                      "\t\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" "
                                      "Parity=\"0\" FlowControl=\"0\" />\n"
                                      "\t</ExternInterface>\n"
                                      "</ScanRegistersParam>\n",
                                      {"ExternInterface"});
}

TEST(ScanRegisterXmlTest, CameraList)
{
    ScanRegistersParam param;
    // The repeated 3 is deliberate: order and duplicates must both survive writing and reading
    // back.
    param.setOSDCameraList({3, 1, 3});
    const std::string text = written<ScanRegistersParamXml>(param, "ScanRegistersParam");
    // The search is for a part of the text, so this test does not depend on the attributes around
    // the list. Element and attribute share the name OSDCamera.
    EXPECT_NE(text.find("\t<OSDCameraList>\n"
                        "\t\t<OSDCamera OSDCamera=\"3\" />\n"
                        "\t\t<OSDCamera OSDCamera=\"1\" />\n"
                        "\t\t<OSDCamera OSDCamera=\"3\" />\n"
                        "\t</OSDCameraList>\n"),
              std::string::npos);
    ScanRegistersParam back;
    ASSERT_TRUE((read<ScanRegistersParamXml>(text, back)));
    EXPECT_EQ(back.getOSDCameraList(), (std::vector<int32_t>{3, 1, 3}));

    struct Case {
        const char* text;
        std::vector<int32_t> cameras;
    };
    // Each case starts from cameras 3, 1, 3. The first two texts offer no camera, so the old list
    // stays. In the third, the item without an attribute is skipped without ending the read, and
    // the Camera element with 8 is ignored for its name, which leaves 4 and 6.
    const Case cases[] = {
        {"<S><OSDCameraList/></S>", {3, 1, 3}},
        {"<S/>", {3, 1, 3}},
        {"<S><OSDCameraList><OSDCamera OSDCamera=\"4\"/><OSDCamera/><OSDCamera OSDCamera=\"6\"/>"
         "<Camera OSDCamera=\"8\"/></OSDCameraList></S>",
         {4, 6}},
    };
    for (const Case& c : cases) {
        // Each case reads into its own copy, since a read changes the object and would otherwise
        // alter the start of the next case.
        ScanRegistersParam readBack = param;
        ASSERT_TRUE((read<ScanRegistersParamXml>(c.text, readBack)));
        EXPECT_EQ(readBack.getOSDCameraList(), c.cameras) << c.text;
    }
}

TEST(ScanRegisterXmlTest, ExternalInterface)
{
    ScanRegistersParam param;
    ASSERT_TRUE((read<ScanRegistersParamXml>(
        "<S><ExternInterface InterfaceType=\"2\"><RS485Device ComId=\"1\" ComName=\"com1\"/></ExternInterface></S>",
        param)));
    EXPECT_EQ(param.getExternInterface().getRS485Device().getComName(), "com1");
    // Without the ExternInterface element the whole member survives, so the type is still 2.
    ASSERT_TRUE((read<ScanRegistersParamXml>("<S/>", param)));
    EXPECT_EQ(param.getExternInterface().getInterfaceType(), 2);
    // A present interface without its device gives the device of a new record.
    ASSERT_TRUE((read<ScanRegistersParamXml>("<S><ExternInterface InterfaceType=\"3\"/></S>", param)));
    EXPECT_EQ(param.getExternInterface().getInterfaceType(), 3);
    // The device still held "com1" and ComId 1 before this read. Both are gone, so the interface
    // is not merged with its old contents.
    EXPECT_EQ(param.getExternInterface().getRS485Device().getComName(), "");
    EXPECT_EQ(param.getExternInterface().getRS485Device().getComId(), 0);
}

TEST(ScanRegisterXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<ScanRegistersParamXml>("ScanRegistersParam");
}
