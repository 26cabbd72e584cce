/*
 * Tests the mappers of serial port settings, RS232 and RS485 ports as well as UART parameters.
 * Port lists are written below a root node and read back, including the empty list and values
 * outside the usual range. Another test passes the text of one port entry type to the mapper of
 * the other, which works because they share their attributes and the root name is not checked.
 */
#include "DomainXml/Ptz/SerialPortXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(SerialPortXmlTest, ElementForms)
{
    checkForms<UARTParamXml>("UARTParam",
                             "<UARTParam DeviceName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" />\n");
    checkForms<RS485DeviceXml>("RS485Device", "<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" "
                                              "StopBits=\"0\" Parity=\"0\" FlowControl=\"0\" />\n");
    checkForms<RS232ParamXml>("RS232Param", "<RS232Param ComId=\"0\" Function=\"0\" BaudRate=\"0\" DataBits=\"0\" "
                                            "StopBits=\"0\" Parity=\"0\" />\n");
    // This form and the next differ only in the element name; PortEntriesShareTheirForm builds on
    // that.
    checkForms<RS485DeviceInfoXml>("RS485DeviceInfo", "<RS485DeviceInfo Name=\"\" ComId=\"0\" />\n");
    checkForms<RS232DeviceInfoXml>("RS232DeviceInfo", "<RS232DeviceInfo Name=\"\" ComId=\"0\" />\n");
    checkForms<RS485InfoXml>("RS485Info", "<RS485Info DataLen=\"0\" Type=\"0\" />\n");
}

// The texts of the configuration items "RS485Device" and "RS232": a root, one child per port.
TEST(SerialPortXmlTest, ItemTexts)
{
    NodePtr root = node("RS232Param");
    // An empty vector is not an error: the call returns true and leaves the root without children.
    ASSERT_TRUE(RS232ParamXml().createDomainXmlNode(std::vector<RS232Param>(), root));
    EXPECT_EQ(mapper_kit::print(root), "<RS232Param />\n");
    std::vector<RS232Param> ports;
    // The childless root reads back as success with no ports, so empty lists survive the round
    // trip.
    ASSERT_TRUE(RS232ParamXml().parseDomainXmlNode(root, ports));
    EXPECT_TRUE(ports.empty());
    // Port and Other are both read as ports. The numbers are taken without a range check, so -9600
    // and 99 arrive unchanged.
    ASSERT_TRUE(RS232ParamXml().parseDomainXmlNode(
        parse("<RS232Param><Port ComId=\"1\" BaudRate=\"-9600\"/><Other Parity=\"99\"/></RS232Param>"), ports));
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0].getBaudRate(), -9600);
    EXPECT_EQ(ports[1].getParity(), 99);

    std::vector<RS485Device> devices(2);
    // Only the second device gets a name, which shows after reading that the order is kept.
    devices[1].setComName("com2");
    NodePtr devicesRoot = node("RS485Device");
    ASSERT_TRUE(RS485DeviceXml().createDomainXmlNode(devices, devicesRoot));
    std::vector<RS485Device> back;
    // Parses the node that was just filled, with no text in between.
    ASSERT_TRUE(RS485DeviceXml().parseDomainXmlNode(devicesRoot, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].getComName(), "com2");
}

TEST(SerialPortXmlTest, PortEntriesShareTheirForm)
{
    RS232DeviceInfo rs232;
    rs232.setName("printer");
    rs232.setComId(2);
    RS485DeviceInfo rs485;
    // The RS232 entry is written under root X and read as an RS485 entry. Name and ComId must keep
    // the same spelling in both mappers for this to work.
    ASSERT_TRUE((read<RS485DeviceInfoXml>(written<RS232DeviceInfoXml>(rs232, "X"), rs485)));
    EXPECT_EQ(rs485.getName(), "printer");
    EXPECT_EQ(rs485.getComId(), 2);
    RS232DeviceInfo again;
    // The way back, from RS485 to RS232 under root Y, shows that the exchange works in both
    // directions.
    ASSERT_TRUE((read<RS232DeviceInfoXml>(written<RS485DeviceInfoXml>(rs485, "Y"), again)));
    EXPECT_EQ(again.getName(), "printer");
}

TEST(SerialPortXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<UARTParamXml>("UARTParam");
    mapper_kit::expectRegistered<RS485DeviceXml>("RS485Device");
    mapper_kit::expectRegistered<RS232ParamXml>("RS232Param");
    mapper_kit::expectRegistered<RS485DeviceInfoXml>("RS485DeviceInfo");
    mapper_kit::expectRegistered<RS232DeviceInfoXml>("RS232DeviceInfo");
    mapper_kit::expectRegistered<RS485InfoXml>("RS485Info");
}
