/*
 * Tests the mapper of one flat record that has attributes only and no child elements. It fixes the
 * default text, shows that a read assigns each checked field whether or not its attribute is
 * present, and covers the list form in both directions. The last part hands the mapper a record of
 * another type and expects both writing and reading to refuse it.
 */
#include "DomainXml/Device/MulticastInformationXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(MulticastInformationXmlTest, DefaultRecordPrintsExactly)
{
    EXPECT_EQ(written<MulticastInfoXml>(MulticastInfo(), "MulticastInfo"),
              "<MulticastInfo DeviceId=\"\" DeviceType=\"0\" ManufacturerName=\"\" ProductModel=\"\" MACAddress=\"\" "
              "BarCode=\"\" HardwareVer=\"\" SoftwareVer=\"\" DeviceIP=\"\" SubnetMask=\"\" Gateway=\"\" "
              "PreferredDNSIp=\"\" ControlPort=\"0\" />\n");
    MulticastInfo info;
    info.setControlPort(80);
    // Searches for the one attribute and does not compare the whole line, since the full layout is
    // already fixed by the default text above.
    EXPECT_NE(written<MulticastInfoXml>(info, "M").find("ControlPort=\"80\""), std::string::npos);
}

TEST(MulticastInformationXmlTest, EveryFieldIsAssigned)
{
    MulticastInfo info;
    // These four fields are all missing from the text read next, which names only DeviceIP, so
    // each must drop to empty or 0 and nothing of the earlier device may remain.
    info.setDeviceId("d");
    info.setDeviceType(3);
    info.setControlPort(8000);
    info.setGateway("g");
    ASSERT_TRUE(readSilent<MulticastInfoXml>("<MulticastInfo DeviceIP=\"10.0.0.9\" />", info));
    EXPECT_EQ(info.getDeviceIP(), "10.0.0.9");
    EXPECT_EQ(info.getDeviceId(), "");
    EXPECT_EQ(info.getGateway(), "");
    EXPECT_EQ(info.getDeviceType(), 0);
    EXPECT_EQ(info.getControlPort(), 0);
    // The upper end of the 16-bit port range has to come through unchanged.
    ASSERT_TRUE(readSilent<MulticastInfoXml>("<MulticastInfo ControlPort=\"65535\" />", info));
    EXPECT_EQ(info.getControlPort(), 65535);
}

TEST(MulticastInformationXmlTest, ListFormAndTypeCheck)
{
    std::vector<MulticastInfo> infos(3);
    infos[0].setDeviceId("a");
    const std::string text = writtenList<MulticastInfoXml>(infos, "MulticastInfoList");
    // The opening line is 20 characters long with its line break, so finding the text at position
    // 20 means the marked item follows it directly, one tab deep and with DeviceId as its first
    // attribute.
    EXPECT_EQ(text.find("\t<MulticastInfo DeviceId=\"a\""), std::string("<MulticastInfoList>\n").size());
    DomainVectorContainer<MulticastInfo> list;
    ASSERT_TRUE(readAny<MulticastInfoXml>("<L><Device DeviceId=\"x\" /><Other /></L>", list));
    ASSERT_EQ(list.elements.size(), 2u);
    EXPECT_EQ(list.elements[0].getDeviceId(), "x");
    // The list still holds two records from the read above, so empty here means that the old ones
    // were dropped.
    ASSERT_TRUE(readAny<MulticastInfoXml>("<L />", list));
    EXPECT_TRUE(list.elements.empty());
    EXPECT_EQ(writtenList<MulticastInfoXml>(std::vector<MulticastInfo>(), "MulticastInfoList"), "<MulticastInfoList />\n");

    // A record type that this mapper does not handle; through BaseDomain it compiles, and the
    // mismatch can only be noticed at run time.
    NetworkParam other;
    NodePtr n = mapper_kit::parse("<MulticastInfo DeviceId=\"x\" />");
    EXPECT_FALSE(MulticastInfoXml().createDomainXmlNode(static_cast<const BaseDomain&>(other), n));
    EXPECT_FALSE(MulticastInfoXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(other)));
    // The node prints as it was parsed, so the refused write changed neither its attributes nor
    // its tag before giving up.
    EXPECT_EQ(mapper_kit::print(n), "<MulticastInfo DeviceId=\"x\" />\n");
}

TEST(MulticastInformationXmlTest, Registered)
{
    expectFamilyRegistered(registerMulticastInformationXml, 1);
}
