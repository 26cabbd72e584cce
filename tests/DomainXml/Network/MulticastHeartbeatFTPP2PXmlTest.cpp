/*
 * Checks how the multicast, heartbeat, FTP and P2P records are written as XML attributes and read
 * back from them. The written helper gives a record's text to compare, while readSilent and read
 * fill a record from a text so that its getters can be checked. The multicast, heartbeat and FTP
 * readers succeed when attributes are missing. The P2P reader fails on the first missing attribute
 * and prints which one it was.
 */
#include "DomainXml/Network/MulticastHeartbeatFTPP2PXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

// Whole strings are compared, so the order and spelling of the attributes are part of the
// contract. Empty strings, zeros and false flags are written out rather than left off.
TEST(MulticastHeartbeatFTPP2PXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<MulticastParamXml>(MulticastParam(), "MulticastParam"),
              "<MulticastParam MulticastEnableFlag=\"false\" MulticastPort=\"0\" MulticastInterval=\"0\" "
              "MulticastHostIP=\"\" MulticastIPProtoVer=\"0\" />\n");
    EXPECT_EQ(written<HeartbeatParamXml>(HeartbeatParam(), "HeartbeatParam"),
              "<HeartbeatParam HeartbeatEnableFlag=\"false\" HeartbeatServerIp=\"\" HeartbeatServerPort=\"0\" "
              "HeartbeatInterval=\"0\" HeartbeatAckTimeout=\"0\" HeartbeatTimeoutCount=\"0\" IPProtoVer=\"0\" />\n");
    EXPECT_EQ(written<FTPParamXml>(FTPParam(), "FTPParam"),
              "<FTPParam FTPEnableFlag=\"false\" FTPServerAddr=\"\" FTPServerPort=\"0\" FTPUserName=\"\" "
              "FTPPassword=\"\" FTPServerWorkPath=\"\" IPProtoVer=\"0\" UseableSpace=\"0\" />\n");
    EXPECT_EQ(written<P2PParamXml>(P2PParam(), "P2PParam"), "<P2PParam IsSupportP2P=\"false\" UUID=\"\" />\n");
}

TEST(MulticastHeartbeatFTPP2PXmlTest, PortsKeepTheirLowSixteenBits)
{
    struct Case {
        const char* text;
        uint16_t port;
    };
    // A port is parsed as a wider number and then cut to 16 bits: 70000 - 65536 gives 4464, and -1
    // wraps to 65535. Text that is no number gives 0, and in none of these cases does the read
    // fail.
    for (const Case& c : {Case{"70000", 4464}, Case{"-1", 65535}, Case{"65535", 65535}, Case{"abc", 0}}) {
        const std::string port = c.text;
        MulticastParam multicast;
        ASSERT_TRUE(readSilent<MulticastParamXml>("<M MulticastPort=\"" + port + "\" />", multicast));
        EXPECT_EQ(multicast.getMulticastPort(), c.port) << c.text;
        FTPParam ftp;
        ASSERT_TRUE(readSilent<FTPParamXml>("<F FTPServerPort=\"" + port + "\" />", ftp));
        EXPECT_EQ(ftp.getFTPServerPort(), c.port) << c.text;
        HeartbeatParam heartbeat;
        ASSERT_TRUE(readSilent<HeartbeatParamXml>("<H HeartbeatServerPort=\"" + port + "\" />", heartbeat));
        EXPECT_EQ(heartbeat.getHeartbeatServerPort(), c.port) << c.text;
    }
    // The highest port must print as 65535; passing through a signed 16-bit value would turn it
    // into -1.
    MulticastParam multicast;
    multicast.setMulticastPort(65535);
    EXPECT_NE(written<MulticastParamXml>(multicast, "M").find("MulticastPort=\"65535\""), std::string::npos);
}

TEST(MulticastHeartbeatFTPP2PXmlTest, LenientReadersLookOnlyForTheirOwnVersionKey)
{
    // The fields are set to non-default values first, so the checks below show that a missing
    // attribute overwrites the old value with the default instead of leaving it.
    HeartbeatParam heartbeat;
    heartbeat.setHeartbeatEnableFlag(true);
    heartbeat.setHeartbeatServerIp("10.0.0.1");
    heartbeat.setHeartbeatInterval(30);
    ASSERT_TRUE(readSilent<HeartbeatParamXml>("<H MulticastIPProtoVer=\"1\" />", heartbeat));
    EXPECT_FALSE(heartbeat.getHeartbeatEnableFlag());
    EXPECT_EQ(heartbeat.getHeartbeatServerIp(), "");
    EXPECT_EQ(heartbeat.getHeartbeatInterval(), 0);
    EXPECT_EQ(heartbeat.getIPProtoVer(), 0);

    // With both keys present the multicast reader takes 2 from its own key and ignores the 1 under
    // the shorter one. The FTP reader below does the reverse and stays at 0.
    MulticastParam multicast;
    ASSERT_TRUE(readSilent<MulticastParamXml>("<M IPProtoVer=\"1\" MulticastIPProtoVer=\"2\" />", multicast));
    EXPECT_EQ(multicast.getMulticastIPProtoVer(), 2);
    FTPParam ftp;
    ASSERT_TRUE(readSilent<FTPParamXml>("<F MulticastIPProtoVer=\"2\" UseableSpace=\"-5\" />", ftp));
    EXPECT_EQ(ftp.getIPProtoVer(), 0);
    EXPECT_EQ(ftp.getUseableSpace(), -5);
}

TEST(MulticastHeartbeatFTPP2PXmlTest, P2PReaderIsStrict)
{
    struct Case {
        const char* text;
        bool ok;
        const char* line;
        bool support;
        const char* uuid;
    };
    // The flag is stored before the UUID is looked up. A missing flag therefore leaves both fields
    // alone, while a missing UUID fails with the flag already true and the UUID still "old". Only
    // absence is an error: "yes" reads as false, and an empty UUID replaces the old one.
    const Case cases[] = {
        {"<P UUID=\"u\" />", false, "P2PParamXml::parseDomainXmlNode get IsSupportP2P failed \n", false, "old"},
        {"<P IsSupportP2P=\"true\" />", false, "P2PParamXml::parseDomainXmlNode get UUID failed \n", true, "old"},
        {"<P IsSupportP2P=\"yes\" UUID=\"u\" />", true, "", false, "u"},
        {"<P IsSupportP2P=\"TRUE\" UUID=\"\" />", true, "", true, ""},
    };
    for (const Case& c : cases) {
        P2PParam param;
        param.setUUID("old");
        const Read r = read<P2PParamXml>(c.text, param);
        EXPECT_EQ(r.ok, c.ok) << c.text;
        EXPECT_EQ(r.printed, c.line) << c.text;
        EXPECT_EQ(param.getIsSupportP2P(), c.support) << c.text;
        EXPECT_EQ(param.getUUID(), c.uuid) << c.text;
    }
}

TEST(MulticastHeartbeatFTPP2PXmlTest, Registered)
{
    expectFamilyRegistered(registerMulticastHeartbeatFTPP2PXml, 3);
}
