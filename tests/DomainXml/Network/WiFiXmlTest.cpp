/*
 * Checks the XML of the WiFi records: settings, network addresses, hotspots, connection state and
 * ability. Default records are compared as exact text, partial texts are read to show that missing
 * attributes reset fields, and a hotspot list is written and read back. One more test hands a
 * mapper a record of another type and expects a refusal.
 */
#include "DomainXml/Network/WiFiXml.h"

#include "DomainXml/Network/NetworkCardXml.h"
#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(WiFiXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<WifiParamXml>(WifiParam(), "WifiParam"),
              "<WifiParam EnableFlag=\"false\" SSID=\"\" Password=\"\" UseDynamicIPFlag=\"false\" StaticIP=\"\" "
              "SubnetMask=\"\" Gateway=\"\" DNS=\"\" />\n");
    EXPECT_EQ(written<WifiNetworkParamXml>(WifiNetworkParam(), "WifiNetworkParam"),
              "<WifiNetworkParam IP=\"\" SubnetMask=\"\" Gateway=\"\" PrimaryDNS=\"\" SpareDNS=\"\" />\n");
    EXPECT_EQ(written<WifiHotspotParamXml>(WifiHotspotParam(), "WifiHotspotParam"),
              "<WifiHotspotParam SSID=\"\" EncryptionType=\"\" SignalQuality=\"0\" />\n");
    EXPECT_EQ(written<WifiStateParamXml>(WifiStateParam(), "WifiStateParam"),
              "<WifiStateParam ConnectState=\"0\" SignalQuality=\"0\" />\n");
    EXPECT_EQ(written<WifiAbilityParamXml>(WifiAbilityParam(), "WifiAbilityParam"),
              "<WifiAbilityParam SupportFlag=\"false\" WifiDeviceName=\"\" />\n");
}

TEST(WiFiXmlTest, ReadersAreLenient)
{
    // The text carries only keys that belong to the separate network address record, so none of
    // them matches and each field checked below falls back to its default.
    WifiParam param;
    param.setEnableFlag(true);
    param.setUseDynamicIPFlag(true);
    param.setSSID("net");
    ASSERT_TRUE(readSilent<WifiParamXml>("<WifiParam PrimaryDNS=\"1.1.1.1\" SpareDNS=\"8.8.8.8\" />", param));
    EXPECT_FALSE(param.getEnableFlag());
    EXPECT_FALSE(param.getUseDynamicIPFlag());
    EXPECT_EQ(param.getSSID(), "");
    EXPECT_EQ(param.getDNS(), "");  // one DNS server here, under "DNS"

    // Signal quality is signed, so a negative reading such as -65 must survive parsing.
    WifiStateParam state;
    ASSERT_TRUE(readSilent<WifiStateParamXml>("<S SignalQuality=\"-65\" />", state));
    EXPECT_EQ(state.getSignalQuality(), -65);
}

TEST(WiFiXmlTest, HotspotListReadsBackInOrder)
{
    // Each entry gets its own name, and only the last a signal value, so a swapped, lost or
    // repeated entry would show in the text or in the list read back.
    std::vector<WifiHotspotParam> spots(3);
    spots[0].setSSID("a");
    spots[1].setSSID("b");
    spots[2].setSSID("c");
    spots[2].setSignalQuality(-70);
    const std::string text = writtenList<WifiHotspotParamXml>(spots, "WifiHotspotParamList");
    EXPECT_EQ(text, "<WifiHotspotParamList>\n"
                    "\t<WifiHotspotParam SSID=\"a\" EncryptionType=\"\" SignalQuality=\"0\" />\n"
                    "\t<WifiHotspotParam SSID=\"b\" EncryptionType=\"\" SignalQuality=\"0\" />\n"
                    "\t<WifiHotspotParam SSID=\"c\" EncryptionType=\"\" SignalQuality=\"-70\" />\n"
                    "</WifiHotspotParamList>\n");
    DomainVectorContainer<WifiHotspotParam> list;
    ASSERT_TRUE(readAny<WifiHotspotParamXml>(text, list));
    ASSERT_EQ(list.elements.size(), 3u);
    EXPECT_EQ(list.elements[2].getSignalQuality(), -70);
    EXPECT_EQ(list.elements[1].getSSID(), "b");
}

TEST(WiFiXmlTest, AThreeGRecordOfTheSameFieldsIsRefused)
{
    // The record is passed as its base class, so the mapper has to find out its real type at run
    // time. Having matching fields is not enough to be accepted.
    I3GNetworkParam other;
    NodePtr n = mapper_kit::node("X");
    EXPECT_FALSE(WifiNetworkParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(other), n));
    // The return value alone would not reveal attributes written before the refusal, so the node
    // is printed to show that it was left empty.
    EXPECT_EQ(mapper_kit::print(n), "<X />\n");
}

TEST(WiFiXmlTest, Registered)
{
    expectFamilyRegistered(registerWiFiXml, 5);
}
