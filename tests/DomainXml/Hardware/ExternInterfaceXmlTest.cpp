// The external interface: its RS485 child always written, read from the first such child
// only, and kept when missing; and the factory entries of the hardware family.

#include "DomainXml/Hardware/ExternInterfaceXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainXmlFactory.h"

#include <memory>

using namespace mapper_kit;

namespace {

// Expected strings are compared whole, so the attribute order here matters as much as the zero and
// empty values.
const char* const kDefaultDevice =
    R"(<RS485Device ComId="0" ComName="" BaudRate="0" DataBits="0" StopBits="0" Parity="0" FlowControl="0" />)";

} // namespace

TEST(ExternInterfaceXmlTest, ElementAlwaysHoldsOneDevice)
{
    EXPECT_EQ(flat(written<ExternInterfaceXml>(ExternInterface(), "ExternInterface")),
              std::string(R"(<ExternInterface InterfaceType="0">)") + kDefaultDevice + "</ExternInterface>");

    // resize() leaves all three elements at their defaults and only the last gets a type, so the
    // expected text is the default element twice, then one with InterfaceType 2. Each still
    // carries its own device child.
    DomainVectorContainer<ExternInterface> list;
    list.elements.resize(3);
    list.elements[2].setInterfaceType(2);
    const std::string one = std::string(R"(<ExternInterface InterfaceType="0">)") + kDefaultDevice + "</ExternInterface>";
    EXPECT_EQ(flat(writtenAny<ExternInterfaceXml>(list, "ExternInterfaceList")),
              "<ExternInterfaceList>" + one + one + R"(<ExternInterface InterfaceType="2">)" + kDefaultDevice +
                  "</ExternInterface></ExternInterfaceList>");
}

TEST(ExternInterfaceXmlTest, DeviceIsReadFromTheFirstChildAndKeptWithoutOne)
{
    // Every held value differs from its default, so a value that was kept can be told from one
    // that was reset.
    ExternInterface held;
    held.setInterfaceType(4);
    RS485Device device;
    device.setBaudRate(9600);
    device.setComName("COM2");
    held.setRS485Device(device);

    // With no attribute the type falls from 4 to 0, while the missing child leaves the device at
    // 9600 and COM2. The root's tag is not checked: PTZKeyboard here and E below both read.
    ExternInterface readBack = held;
    ASSERT_TRUE(read<ExternInterfaceXml>("<PTZKeyboard />", readBack));
    EXPECT_EQ(readBack.getInterfaceType(), 0);
    EXPECT_EQ(readBack.getRS485Device().getBaudRate(), 9600);
    EXPECT_EQ(readBack.getRS485Device().getComName(), "COM2");

    // Starts from the held values again. The first child gives 4800, the second's 2400 is ignored,
    // and COM2 does not survive although that child names no ComName: a child that is present
    // replaces the whole device instead of merging into it.
    readBack = held;
    ASSERT_TRUE(read<ExternInterfaceXml>(
        R"(<E InterfaceType="1"><RS485Device BaudRate="4800" /><RS485Device BaudRate="2400" /></E>)", readBack));
    EXPECT_EQ(readBack.getInterfaceType(), 1);
    EXPECT_EQ(readBack.getRS485Device().getBaudRate(), 4800);
    EXPECT_EQ(readBack.getRS485Device().getComName(), "");
}

TEST(ExternInterfaceXmlTest, OnlyTheExternalInterfaceStandsInTheFactories)
{
    // The factories return raw pointers that the caller owns. The record's type number, 131, is
    // also the key that finds its XML mapper below.
    std::unique_ptr<BaseDomain> record(DomainFactory::createSingleDomain("ExternInterface"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getDomainType(), 131);
    std::unique_ptr<BaseDomain> list(DomainFactory::createDomainList("ExternInterfaceList"));
    EXPECT_TRUE(list);
    EXPECT_TRUE(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(131)));
    // The hardware tree's members and the PTZ ability pieces travel only inside their
    // holders.
    for (int type : {1801, 1802, 1803, 1804, 1805, 1806, 1807, 1808, 1809, 1810, 4511, 4512, 244, 1879, 1880, 1881,
                     1882, 1883, 1884, 1885, 1886, 1887, 1888})
        EXPECT_FALSE(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(type))) << type;
    // An unregistered name yields null, not an exception.
    for (const char* name : {"GPIOSignalConfigItem", "COMConfigItem", "VirtualUARTItem", "PTSpeedTable", "PTZOSDParam"})
        EXPECT_FALSE(std::unique_ptr<BaseDomain>(DomainFactory::createSingleDomain(name))) << name;
}
