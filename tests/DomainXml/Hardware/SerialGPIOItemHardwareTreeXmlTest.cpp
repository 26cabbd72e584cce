// The serial and GPIO members of the hardware tree: "Id" here and "ID" there, attributes
// read as zero when missing, and the virtual alarm lines' nested list.

#include "DomainXml/Hardware/SerialGPIOItemHardwareTreeXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// The spelling of the number differs between records and is part of the format: the first two
// write "Id", the virtual UART writes "ID". Making them uniform would break these texts.
TEST(SerialGPIOItemHardwareTreeXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(flat(written<GPIOSignalConfigItemXml>(GPIOSignalConfigItem(), "GPIOSignalConfigItem")),
              R"(<GPIOSignalConfigItem Id="0" Group="0" BitPosition="0" ValidLevel="0" AlarmLevel="0")"
              R"( CurrentLevel="0" />)");
    EXPECT_EQ(flat(written<COMConfigItemXml>(COMConfigItem(), "COMConfigItem")),
              R"(<COMConfigItem Id="0" Path="" InternalFlag="false" VirtualFlag="false" HalfDuplexFlag="false")"
              R"( Group="0" BitPosition="0" SendLevel="0" />)");
    EXPECT_EQ(flat(written<VirtualUARTItemXml>(VirtualUARTItem(), "VirtualUARTItem")),
              R"(<VirtualUARTItem ID="0" RS485Id="0" BaudRate="0" DataBits="0" StopBits="0" Parity="0")"
              R"( TimeOut="0" />)");
    // The element name is supplied by the caller; the record itself does not say which direction
    // its lines have.
    EXPECT_EQ(flat(written<VirtualGPIOSignalItemXml>(VirtualGPIOSignalItem(), "VirtualAlarmIn")),
              R"(<VirtualAlarmIn VirtualUARTId="0"><GPIOSignalConfigItemList /></VirtualAlarmIn>)");
}

// A number under the other spelling counts as missing: the read succeeds and the field becomes 0.
TEST(SerialGPIOItemHardwareTreeXmlTest, NumbersAreReadOnlyUnderTheirOwnSpelling)
{
    VirtualUARTItem uart;
    ASSERT_TRUE(read<VirtualUARTItemXml>(R"(<U Id="3" RS485Id="1" />)", uart));
    EXPECT_EQ(uart.getID(), 0);
    // The same record is read a second time without RS485Id, so the 1 from the first read has to
    // fall back to 0.
    ASSERT_TRUE(read<VirtualUARTItemXml>(R"(<U ID="3" />)", uart));
    EXPECT_EQ(uart.getID(), 3);
    EXPECT_EQ(uart.getRS485Id(), 0);

    COMConfigItem com;
    ASSERT_TRUE(read<COMConfigItemXml>(R"(<C ID="2" />)", com));
    EXPECT_EQ(com.getId(), 0);
    GPIOSignalConfigItem gpio;
    // Group is there as a control: it arrives as 1, so the zero Id comes from the spelling and not
    // from a read that did nothing.
    ASSERT_TRUE(read<GPIOSignalConfigItemXml>(R"(<G ID="2" Group="1" />)", gpio));
    EXPECT_EQ(gpio.getId(), 0);
    EXPECT_EQ(gpio.getGroup(), 1);

    // All eight printed fields are given values that differ from the defaults, so one that the
    // reader skipped would show up in the comparison of texts below.
    COMConfigItem held;
    held.setId(4);
    held.setPath("/dev/ttyS1");
    held.setInternalFlag(true);
    held.setVirtualFlag(true);
    held.setHalfDuplexFlag(true);
    held.setGroup(1);
    held.setBitPosition(2);
    held.setSendLevel(3);
    ASSERT_TRUE(read<COMConfigItemXml>("<C />", held));
    EXPECT_EQ(flat(written<COMConfigItemXml>(held, "C")), flat(written<COMConfigItemXml>(COMConfigItem(), "C")));
}

TEST(SerialGPIOItemHardwareTreeXmlTest, VirtualLinesReplaceTheirListWhateverTheTags)
{
    VirtualGPIOSignalItem lines;
    lines.setVirtualUARTId(2);
    // Two items are in place beforehand; a bare element must empty the list, not leave it as it
    // was.
    lines.setGPIOSignalConfigItemList(std::vector<GPIOSignalConfigItem>(2));
    ASSERT_TRUE(read<VirtualGPIOSignalItemXml>("<V />", lines));
    EXPECT_EQ(lines.getVirtualUARTId(), 0);
    EXPECT_TRUE(lines.getGPIOSignalConfigItemList().empty());

    // One item has the usual tag and the other is called "Line". Both are read, so the list has
    // two entries and the second has Id 6.
    ASSERT_TRUE(read<VirtualGPIOSignalItemXml>(
        R"(<V VirtualUARTId="1"><GPIOSignalConfigItemList><GPIOSignalConfigItem Id="5" /><Line Id="6" />)"
        R"(</GPIOSignalConfigItemList></V>)",
        lines));
    ASSERT_EQ(lines.getGPIOSignalConfigItemList().size(), 2u);
    EXPECT_EQ(lines.getGPIOSignalConfigItemList()[1].getId(), 6);
    // Writing does not bring the odd tag back: the "Line" item comes out as GPIOSignalConfigItem,
    // with its missing attributes filled in as zeros. The outer tag is again whatever the caller
    // passes.
    EXPECT_EQ(flat(written<VirtualGPIOSignalItemXml>(lines, "VirtualAlarmOut")),
              R"(<VirtualAlarmOut VirtualUARTId="1"><GPIOSignalConfigItemList>)"
              R"(<GPIOSignalConfigItem Id="5" Group="0" BitPosition="0" ValidLevel="0" AlarmLevel="0")"
              R"( CurrentLevel="0" />)"
              R"(<GPIOSignalConfigItem Id="6" Group="0" BitPosition="0" ValidLevel="0" AlarmLevel="0")"
              R"( CurrentLevel="0" /></GPIOSignalConfigItemList></VirtualAlarmOut>)");
}
