/*
 * Checks that display window, virtual channel, display device and device access records are
 * written to and read from XML in the exact form expected. expectDefaults compares the printed
 * text of default records, while readFrom parses a literal element and hands back the record,
 * optionally starting from one that already holds values. The port test calls the parse and create
 * steps itself, because it follows numbers through both directions.
 */
#include "DomainXml/Display/DisplayWindowChannelXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(DisplayWindowChannelXmlTest, DefaultElements)
{
    expectDefaults({
        {"WindowModeInfo", "<WindowModeInfo WindowMode=\"0\" />\n"},
        {"VirtualChannelInfo", "<VirtualChannelInfo DeviceId=\"\" CameraId=\"0\" DeviceIP=\"\" ChannelId=\"0\" />\n"},
        {"VideoDisplayDeviceInfo", "<VideoDisplayDeviceInfo DeviceName=\"\" Description=\"\" />\n"},
        {"VideoDisplayConfigure",
         "<VideoDisplayConfigure SupportFlag=\"false\" ShowIpFlag=\"false\" CaptureId=\"0\" InputMode=\"0\" "
         "InterPolation=\"0\" DisplayVideoSystem=\"0\" VideoOutSwitchFlag=\"false\">\n"
         "\t<VideoDisplayDeviceInfoList />\n</VideoDisplayConfigure>\n"},
        {"VideoDeviceAccessParam",
         "<VideoDeviceAccessParam DeviceID=\"\" DeviceName=\"\" DeviceType=\"0\" DeviceIP=\"\" DevicePort=\"0\" "
         "IPProtoVer=\"0\" UserID=\"\" Password=\"\" RouterMappingEnableFlag=\"false\" RouterAddr=\"\" "
         "RouterMappingControlPort=\"0\" RouterMappingTCPAVPort=\"0\" RouterMappingRTSPPort=\"0\" "
         "RouterMappingRTPPort=\"0\" RouterMappingRTCPPort=\"0\" />\n"},
    });
}

TEST(DisplayWindowChannelXmlTest, PortsAreSixteenBits)
{
    const char* const ports[] = {"DevicePort", "RouterMappingControlPort", "RouterMappingTCPAVPort",
                                 "RouterMappingRTSPPort", "RouterMappingRTPPort", "RouterMappingRTCPPort"};
    struct Case {
        const char* text;
        const char* back;
    };
    // A port keeps the low sixteen bits of the number read: 70000 - 65536 gives 4464, and -1 wraps
    // round to 65535. The last row shows that the largest port comes back unchanged.
    for (const Case& c : {Case{"70000", "4464"}, Case{"-1", "65535"}, Case{"65535", "65535"}}) {
        NodePtr in = mapper_kit::node("A");
        for (const char* port : ports)
            in->setProperty(port, c.text);
        VideoDeviceAccessParam r;
        ASSERT_TRUE(VideoDeviceAccessParamXml().parseDomainXmlNode(in, r));
        // Text found in this second, empty node can only have been put there by
        // createDomainXmlNode, not left over from the input.
        NodePtr out = mapper_kit::node("A");
        ASSERT_TRUE(VideoDeviceAccessParamXml().createDomainXmlNode(r, out));
        for (const char* port : ports) {
            std::string text;
            ASSERT_TRUE(out->getProperty(port, text));
            EXPECT_EQ(text, c.back) << port << " read from " << c.text;
        }
    }
}

TEST(DisplayWindowChannelXmlTest, NamesMatchExactly)
{
    // This mapper spells the attribute "DeviceID", the virtual channel one "DeviceId"; a
    // difference in case alone makes the value count as missing.
    EXPECT_EQ(readFrom<VideoDeviceAccessParamXml>("<A DeviceId=\"d\" />").getDeviceID(), "");
    EXPECT_EQ(readFrom<VideoDeviceAccessParamXml>("<A DeviceID=\"d\" />").getDeviceID(), "d");
    EXPECT_EQ(readFrom<VirtualChannelInfoXml>("<V DeviceID=\"d\" DeviceIp=\"i\" />").getDeviceId(), "");
    EXPECT_EQ(readFrom<VirtualChannelInfoXml>("<V DeviceID=\"d\" DeviceIp=\"i\" />").getDeviceIP(), "");
    // Unlike attribute names, the word "true" is accepted in capitals too; "yes" gives false.
    EXPECT_TRUE(readFrom<VideoDisplayConfigureXml>("<C SupportFlag=\"TRUE\" />").getSupportFlag());
    EXPECT_FALSE(readFrom<VideoDisplayConfigureXml>("<C SupportFlag=\"yes\" />").getSupportFlag());
}

TEST(DisplayWindowChannelXmlTest, DisplayDeviceList)
{
    VideoDisplayConfigure start;
    // One item to begin with, so an empty result proves that a missing list element clears the
    // list instead of keeping it.
    start.setVideoDisplayDeviceInfoList({VideoDisplayDeviceInfo()});
    EXPECT_TRUE(readFrom<VideoDisplayConfigureXml>("<C />", start).getVideoDisplayDeviceInfoList().empty());
    // Items count whatever their tag, so "Out" gives the second device. The second list element is
    // ignored, otherwise there would be three.
    const VideoDisplayConfigure c = readFrom<VideoDisplayConfigureXml>(
        "<C VideoOutSwitchFlag=\"true\"><VideoDisplayDeviceInfoList><VideoDisplayDeviceInfo DeviceName=\"hdmi\" />"
        "<Out Description=\"vga\" /></VideoDisplayDeviceInfoList>"
        "<VideoDisplayDeviceInfoList><VideoDisplayDeviceInfo /></VideoDisplayDeviceInfoList></C>");
    EXPECT_TRUE(c.getVideoOutSwitchFlag());
    ASSERT_EQ(c.getVideoDisplayDeviceInfoList().size(), 2u);
    EXPECT_EQ(c.getVideoDisplayDeviceInfoList()[0].getDeviceName(), "hdmi");
    EXPECT_EQ(c.getVideoDisplayDeviceInfoList()[1].getDescription(), "vga");
}
