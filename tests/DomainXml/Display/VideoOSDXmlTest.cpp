/*
 * Checks the XML form of on-screen text records and their fonts: the default elements, a list of
 * overlay texts, and reading over a record that already holds values. Reads that start from a
 * filled record show which fields are reset when their attribute or list is absent.
 */
#include "DomainXml/Display/VideoOSDXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(VideoOSDXmlTest, DefaultElements)
{
    expectDefaults({
        {"VideoOSDInfo", "<VideoOSDInfo CameraId=\"0\">\n\t<OSDInfoList />\n</VideoOSDInfo>\n"},
        {"VideoOSDFontType", "<VideoOSDFontType FontID=\"0\" Description=\"\" />\n"},
        {"VideoOSDFont",
         "<VideoOSDFont CameraID=\"0\" StreamID=\"0\" FontID=\"0\" Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" "
         "Red1=\"0\" Green1=\"0\" Blue1=\"0\" Alpha1=\"0\" InverseFlag=\"false\" />\n"},
    });
}

TEST(VideoOSDXmlTest, OverlayTextList)
{
    VideoOSDInfo info;
    info.setCameraId(3);
    EXPECT_EQ(written<VideoOSDInfoXml>(info, "V"), "<V CameraId=\"3\">\n\t<OSDInfoList />\n</V>\n");
    OSDInfo first;
    first.setInfo("gate");
    first.setEnableFlag(true);
    OSDInfo second;
    second.setAreaID(2);
    info.setOSDInfoList({first, second});
    EXPECT_EQ(written<VideoOSDInfoXml>(info, "V"),
              "<V CameraId=\"3\">\n\t<OSDInfoList>\n"
              "\t\t<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"true\" ShowMode=\"0\" Info=\"gate\" />\n"
              "\t\t<OSDInfo AreaID=\"2\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"
              "\t</OSDInfoList>\n</V>\n");

    // info still holds two texts here, so the empty result shows that an absent list clears the
    // old one.
    EXPECT_TRUE(readFrom<VideoOSDInfoXml>("<V CameraId=\"1\" />", info).getOSDInfoList().empty());
    const VideoOSDInfo readBack = readFrom<VideoOSDInfoXml>(
        "<V><OSDInfoList><Text Info=\"a\" /><OSDInfo Info=\"b\" /></OSDInfoList>"
        "<OSDInfoList><OSDInfo Info=\"c\" /></OSDInfoList></V>");
    // Items are taken whatever their element name, so Text counts as well as OSDInfo. Only the
    // first OSDInfoList is read, which leaves "c" out and gives two items.
    ASSERT_EQ(readBack.getOSDInfoList().size(), 2u);
    EXPECT_EQ(readBack.getOSDInfoList()[0].getInfo(), "a");
    EXPECT_EQ(readBack.getOSDInfoList()[1].getInfo(), "b");
}

TEST(VideoOSDXmlTest, FontCameraNameHasACapitalD)
{
    VideoOSDFont start;
    start.setCameraID(5);
    start.setInverseFlag(true);
    const VideoOSDFont font = readFrom<VideoOSDFontXml>("<F CameraId=\"4\" Alpha1=\"128\" />", start);
    // Attribute names are case-sensitive: CameraId is not CameraID, so the 4 is ignored and the
    // old 5 is reset to 0.
    EXPECT_EQ(font.getCameraID(), 0);
    EXPECT_EQ(font.getAlpha1(), 128);
    EXPECT_FALSE(font.getInverseFlag());
}
