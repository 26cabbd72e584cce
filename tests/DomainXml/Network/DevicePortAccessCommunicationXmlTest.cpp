/*
 * Checks records made of ports, an address and a protocol flag: their default output, the
 * treatment of port values outside 16 bits, the list form, and the refusal of a record of another
 * type. The readers are lenient, so odd numbers and missing attributes still give a successful
 * read.
 */
#include "DomainXml/Network/DevicePortAccessCommunicationXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(DevicePortAccessCommunicationXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<DevicePortXml>(DevicePort(), "DevicePort"),
              "<DevicePort DeviceId=\"\" ControlPort=\"0\" TCPAVPort=\"0\" RTSPPort=\"0\" RTPPort=\"0\" RTCPPort=\"0\" "
              "RegisterPort=\"0\" HttpPort=\"0\" ReservePort1=\"0\" ReservePort2=\"0\" ReservePort3=\"0\" "
              "ReservePort4=\"0\" />\n");
    EXPECT_EQ(written<DeviceAccessParamXml>(DeviceAccessParam(), "DeviceAccessParam"),
              "<DeviceAccessParam LocalIp=\"\" ControlPort=\"0\" VideoTransferPort=\"0\" AudioTransferPort=\"0\" "
              "HttpPort=\"0\" />\n");
    CommunicationParam communication;
    // A negative value shows that the flag is signed: it is written as -1 and read back as -1,
    // where a port would turn into 65535.
    communication.setIPProtoFlag(-1);
    EXPECT_EQ(written<CommunicationParamXml>(communication, "CommunicationParam"),
              "<CommunicationParam IPProtoFlag=\"-1\" />\n");
    CommunicationParam back;
    ASSERT_TRUE(readSilent<CommunicationParamXml>("<C IPProtoFlag=\"-1\" />", back));
    EXPECT_EQ(back.getIPProtoFlag(), -1);
}

TEST(DevicePortAccessCommunicationXmlTest, PortsAreSixteenBits)
{
    DevicePort port;
    port.setReservePort4(65535);
    // Searching for one attribute is enough here, since the full layout is checked by the default
    // printout.
    EXPECT_NE(written<DevicePortXml>(port, "P").find("ReservePort4=\"65535\""), std::string::npos);
    struct Case {
        const char* text;
        uint16_t port;
    };
    // The four cases cover overflow (70000 - 65536 = 4464), a negative number wrapping to the
    // maximum, text without digits giving 0, and the largest value that passes unchanged.
    for (const Case& c : {Case{"70000", 4464}, Case{"-1", 65535}, Case{"abc", 0}, Case{"65535", 65535}}) {
        DevicePort p;
        ASSERT_TRUE(readSilent<DevicePortXml>(std::string("<P RTSPPort=\"") + c.text + "\" />", p));
        EXPECT_EQ(p.getRTSPPort(), c.port) << c.text;
    }
    DeviceAccessParam access;
    // Port 80 is absent from the XML below and must become 0, not survive from before.
    access.setHttpPort(80);
    ASSERT_TRUE(readSilent<DeviceAccessParamXml>("<A LocalIp=\"10.1.1.1\" />", access));
    EXPECT_EQ(access.getLocalIp(), "10.1.1.1");
    EXPECT_EQ(access.getHttpPort(), 0);
}

TEST(DevicePortAccessCommunicationXmlTest, ListFormAndTypeCheck)
{
    DomainVectorContainer<DevicePort> ports;
    ASSERT_TRUE(readAny<DevicePortXml>("<L><A DeviceId=\"a\" /><B DeviceId=\"b\" /></L>", ports));
    ASSERT_EQ(ports.elements.size(), 2u);
    EXPECT_EQ(ports.elements[1].getDeviceId(), "b");

    DeviceAccessParam access;
    NodePtr n = mapper_kit::node("X");
    // The cast makes this a run-time type check: a DeviceAccessParam handed to the DevicePort
    // mapper is refused both ways, and the node stays empty.
    EXPECT_FALSE(DevicePortXml().createDomainXmlNode(static_cast<const BaseDomain&>(access), n));
    EXPECT_FALSE(DevicePortXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(access)));
    EXPECT_EQ(mapper_kit::print(n), "<X />\n");
}

TEST(DevicePortAccessCommunicationXmlTest, Registered)
{
    // Two registered mappers are expected, while three record types are used above.
    expectFamilyRegistered(registerDevicePortAccessCommunicationXml, 2);
}
