/*
 * Checks the XML of the platform protocol, stream and registration records. Default records are
 * compared as exact text, and the readers are then given partial texts. Attributes or lists that
 * are absent reset their fields, and the read still succeeds.
 */
#include "DomainXml/Network/RegistrationProtocolStreamServerXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(RegistrationProtocolStreamServerXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<CMSProtocolParamXml>(CMSProtocolParam(), "CMSProtocolParam"),
              "<CMSProtocolParam ProtocolName=\"\" ProtocolVersion=\"\" ProtocolSoftwareVersion=\"\" />\n");
    // The stream record nests a list, so it prints over several lines even when the list is empty,
    // while the other two fit in one element.
    EXPECT_EQ(written<CMSStreamParamXml>(CMSStreamParam(), "CMSStreamParam"),
              "<CMSStreamParam ChannelId=\"0\">\n"
              "\t<VideoEncodeQualityList />\n"
              "</CMSStreamParam>\n");
    EXPECT_EQ(written<RegisterParamXml>(RegisterParam(), "RegisterParam"),
              "<RegisterParam RegisterEnableFlag=\"false\" RegisterServerIP=\"\" RegisterServerPort=\"0\" "
              "IPProtoVer=\"0\" />\n");
}

TEST(RegistrationProtocolStreamServerXmlTest, ReadersAreLenient)
{
    // Two entries are stored first; reading a text with only ChannelId must empty the list while
    // still taking the 4.
    CMSStreamParam stream;
    stream.setVideoEncodeQualityList(std::vector<VideoEncodeQuality>(2));
    ASSERT_TRUE(readSilent<CMSStreamParamXml>("<S ChannelId=\"4\" />", stream));
    EXPECT_EQ(stream.getChannelId(), 4);
    EXPECT_TRUE(stream.getVideoEncodeQualityList().empty());

    // The entries are tagged Q, which shows that the reader goes by position under the list
    // element and not by tag. The second one is empty and still makes an entry.
    ASSERT_TRUE(readSilent<CMSStreamParamXml>("<S><VideoEncodeQualityList><Q BitRate=\"512\" /><Q /></VideoEncodeQualityList></S>",
                                        stream));
    ASSERT_EQ(stream.getVideoEncodeQualityList().size(), 2u);
    EXPECT_EQ(stream.getVideoEncodeQualityList()[0].getBitRate(), 512);

    struct Case {
        const char* flag;
        bool on;
    };
    // The port keeps its low 16 bits, so 70000 becomes 70000 - 65536 = 4464 whichever way the flag
    // reads.
    for (const Case& c : {Case{"True", true}, Case{"1", false}}) {
        RegisterParam param;
        ASSERT_TRUE(readSilent<RegisterParamXml>(std::string("<R RegisterEnableFlag=\"") + c.flag +
                                               "\" RegisterServerPort=\"70000\" />",
                                           param));
        EXPECT_EQ(param.getRegisterEnableFlag(), c.on) << c.flag;
        EXPECT_EQ(param.getRegisterServerPort(), 4464);
    }

    // The version text set beforehand must be cleared, since a lenient reader writes the empty
    // default for a missing attribute.
    CMSProtocolParam protocol;
    protocol.setProtocolSoftwareVersion("v");
    ASSERT_TRUE(readSilent<CMSProtocolParamXml>("<P />", protocol));
    EXPECT_EQ(protocol.getProtocolSoftwareVersion(), "");
}

TEST(RegistrationProtocolStreamServerXmlTest, Registered)
{
    expectFamilyRegistered(registerRegistrationProtocolStreamServerXml, 3);
}
