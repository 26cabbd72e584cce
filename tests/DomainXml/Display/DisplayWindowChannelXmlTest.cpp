#include "DomainXml/Display/DisplayWindowChannelXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

using namespace form_checks;

TEST(DisplayWindowChannelXmlTest, VideoDisplayConfigure)
{
    checkForms<VideoDisplayConfigureXml>("VideoDisplayConfigure",
                                         "<VideoDisplayConfigure SupportFlag=\"false\" ShowIpFlag=\"false\" CaptureId=\"0\" "
                                         "InputMode=\"0\" InterPolation=\"0\" DisplayVideoSystem=\"0\" "
                                         "VideoOutSwitchFlag=\"false\">\n"
                                         "\t<VideoDisplayDeviceInfoList />\n"
                                         "</VideoDisplayConfigure>\n");
    checkForms<VideoDisplayDeviceInfoXml>("VideoDisplayDeviceInfo",
                                          "<VideoDisplayDeviceInfo DeviceName=\"\" Description=\"\" />\n");
    VideoDisplayConfigure configure;
    ASSERT_TRUE((readText<VideoDisplayConfigureXml>(
        "<C><VideoDisplayDeviceInfoList><D DeviceName=\"vga\"/></VideoDisplayDeviceInfoList></C>", configure)));
    ASSERT_EQ(configure.getVideoDisplayDeviceInfoList().size(), 1u);
    ASSERT_TRUE((readText<VideoDisplayConfigureXml>("<C/>", configure)));
    EXPECT_TRUE(configure.getVideoDisplayDeviceInfoList().empty());
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<VideoDisplayConfigureXml>("VideoDisplayConfigure");
    registration_checks::expectRegistered<VideoDisplayDeviceInfoXml>("VideoDisplayDeviceInfo");
}

TEST(DisplayWindowChannelXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerDisplayWindowChannelXml));
}
