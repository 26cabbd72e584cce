/*
 * Tests the mapper of the hardware tree, a record that gathers GPIO, serial, PTZ, audio, disk and
 * network data as nested children. The exact default output fixes the names and order of the
 * children, and reads into a prefilled tree from heldTree show how missing, repeated and reordered
 * children are treated. Single items are then read on their own, because their attribute spellings
 * differ from type to type. Finally several trees go through the list form, and the factory is
 * checked to know the tree but not its members.
 */
#include "DomainXml/Device/HardwareInformationXml.h"

#include "DomainXml/Hardware/PTZDeviceHardwareTreeXml.h"
#include "DomainXml/Hardware/SerialGPIOItemHardwareTreeXml.h"
#include "DomainXml/Media/AudioAbilityAVAbilityXml.h"
#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(HardwareInformationXmlTest, DefaultTreePrintsItsTwentyOneChildren)
{
    // Ten of the children are plain lists and eleven are records. An empty list closes itself, but
    // a record that contains a list stays open around it, as PTZParam does around PTZParamList.
    // VirtualAlarmIn and VirtualAlarmOut have the same shape and differ only in their tag, so
    // swapping them would show up here and hardly anywhere else.
    EXPECT_EQ(written<HardwareInfoXml>(HardwareInfo(), "HardwareInfo"),
              "<HardwareInfo>\n"
              "\t<GPIOAlarmInList />\n"
              "\t<GPIOAlarmOutList />\n"
              "\t<GPIOLEDList />\n"
              "\t<PIRAlarmList />\n"
              "\t<RS232List />\n"
              "\t<RS485List />\n"
              "\t<PTZParam InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" OSDSupportFlag=\"false\" "
              "CtrlType=\"0\">\n"
              "\t\t<PTZParamList />\n"
              "\t</PTZParam>\n"
              "\t<VirtualUARTList />\n"
              "\t<VirtualAlarmIn VirtualUARTId=\"0\">\n"
              "\t\t<GPIOSignalConfigItemList />\n"
              "\t</VirtualAlarmIn>\n"
              "\t<VirtualAlarmOut VirtualUARTId=\"0\">\n"
              "\t\t<GPIOSignalConfigItemList />\n"
              "\t</VirtualAlarmOut>\n"
              "\t<VirtualPTZ InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" OSDSupportFlag=\"false\" "
              "VirtualPTZType=\"0\">\n"
              "\t\t<VirtualPTZParamList />\n"
              "\t</VirtualPTZ>\n"
              "\t<FisheyePTZ InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" OSDSupportFlag=\"false\">\n"
              "\t\t<FisheyePTZParamList />\n"
              "\t</FisheyePTZ>\n"
              "\t<GPIOHMotorOriginCheckList />\n"
              "\t<GPIOVMotorOriginCheckList />\n"
              "\t<PTZControlDeviceList />\n"
              "\t<PTZControlDeviceParam InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" "
              "OSDSupportFlag=\"false\">\n"
              "\t\t<PTZControlDeviceParamList />\n"
              "\t</PTZControlDeviceParam>\n"
              "\t<AudioInterphoneConfigure SupportFlag=\"false\" ChannelId=\"0\" DoubleAudioFlag=\"false\" />\n"
              "\t<AudioInTypeAbility SupportFlag=\"false\">\n"
              "\t\t<AudioInTypeList />\n"
              "\t</AudioInTypeAbility>\n"
              "\t<AudioOutTypeAbility SupportFlag=\"false\">\n"
              "\t\t<AudioOutTypeList />\n"
              "\t</AudioOutTypeAbility>\n"
              "\t<DiskAbility>\n"
              "\t\t<FileSystemList />\n"
              "\t\t<DiskAttributeExList />\n"
              "\t\t<DiskSummaryInfoList />\n"
              "\t</DiskAbility>\n"
              "\t<NetworkAbility NetworkCardNum=\"0\">\n"
              "\t\t<NetworkCardAbilityList />\n"
              "\t</NetworkAbility>\n"
              "</HardwareInfo>\n");
}

// Builds a tree in which two lists and two nested records differ from their defaults: two RS485
// items, one alarm input, control type 3 and two network cards. The tests below rely on these
// numbers, so a change here has to be carried over to their expectations.
static HardwareInfo heldTree()
{
    HardwareInfo info;
    info.setRS485List(std::vector<COMConfigItem>(2));
    info.setGPIOAlarmInList(std::vector<GPIOSignalConfigItem>(1));
    InternalPTZParam ptz;
    ptz.setCtrlType(3);
    info.setPTZParam(ptz);
    NetworkAbility network;
    network.setNetworkCardNum(2);
    info.setNetworkAbility(network);
    return info;
}

TEST(HardwareInformationXmlTest, MissingListsEmptyAndMissingRecordsStay)
{
    HardwareInfo info = heldTree();
    // Nothing is given for any child, yet lists and records part ways: the two lists lose their
    // items, while the control type 3 and the card count 2 from heldTree remain.
    ASSERT_TRUE(readSilent<HardwareInfoXml>("<HardwareInfo />", info));
    EXPECT_TRUE(info.getRS485List().empty());
    EXPECT_TRUE(info.getGPIOAlarmInList().empty());
    EXPECT_EQ(info.getPTZParam().getCtrlType(), 3);
    EXPECT_EQ(info.getNetworkAbility().getNetworkCardNum(), 2);

    // Children in another order are found by name; of two of a name the first is read;
    // the items of a list are read whatever their tag.
    info = heldTree();
    // RS485List is present but empty here, the other way to end up without items. The inner
    // PTZParam sits inside PTZParamList and is an item of that list, not a further child of the
    // tree, although the tag is the same.
    ASSERT_TRUE(readSilent<HardwareInfoXml>("<HardwareInfo>"
                                      "<GPIOAlarmInList><A Id=\"1\" /><B Id=\"2\" /><C Id=\"3\" /></GPIOAlarmInList>"
                                      "<PTZParam CtrlType=\"7\"><PTZParamList><PTZParam ChannelId=\"4\" /></PTZParamList>"
                                      "</PTZParam>"
                                      "<RS485List />"
                                      "<PTZParam CtrlType=\"8\" />"
                                      "</HardwareInfo>",
                                      info));
    ASSERT_EQ(info.getGPIOAlarmInList().size(), 3u);
    // The last of the three items carries Id 3, so the list follows document order. The single
    // item that heldTree had put there is gone and not kept in front.
    EXPECT_EQ(info.getGPIOAlarmInList()[2].getId(), 3);
    // 7 comes from the first PTZParam; 3 would mean that the held value had stayed, and 8 that the
    // later duplicate had won.
    EXPECT_EQ(info.getPTZParam().getCtrlType(), 7);
    ASSERT_EQ(info.getPTZParam().getPTZParamList().size(), 1u);
    EXPECT_EQ(info.getPTZParam().getPTZParamList()[0].getChannelId(), 4);
    EXPECT_TRUE(info.getRS485List().empty());
}

TEST(HardwareInformationXmlTest, TreeItemsKeepTheirOwnSpellings)
{
    // "ID" in the virtual serial port and the control device, "Id" in the others.
    VirtualUARTItem uart;
    // Attribute names are matched with their case. "Id" is not "ID", so the 5 is ignored and the
    // number stays 0, while RS485Id on the same element is read.
    ASSERT_TRUE(readSilent<VirtualUARTItemXml>("<U Id=\"5\" RS485Id=\"2\" />", uart));
    EXPECT_EQ(uart.getID(), 0);
    EXPECT_EQ(uart.getRS485Id(), 2);
    COMConfigItem com;
    com.setPath("/dev/ttyS1");
    com.setVirtualFlag(true);
    // The mirror case: this type wants "Id", so "ID" is passed over. The path and the flag were
    // set beforehand to show that they are reset when absent.
    ASSERT_TRUE(readSilent<COMConfigItemXml>("<C ID=\"5\" />", com));
    EXPECT_EQ(com.getId(), 0);
    EXPECT_EQ(com.getPath(), "");
    EXPECT_FALSE(com.getVirtualFlag());
    PTZControlDeviceItem device;
    // One flag is switched on to tell it from the defaults. InternalFlag is written last, after
    // the numbers, whereas in the PTZ parameter records it comes first.
    device.setInternalFlag(true);
    EXPECT_EQ(written<PTZControlDeviceItemXml>(device, "PTZControlDeviceItem"),
              "<PTZControlDeviceItem ID=\"0\" DevicePath=\"\" DeviceAddr=\"0\" Speedkbps=\"0\" MaxSpeed=\"0\" "
              "HmotoRangeAngle=\"0\" VmotoRangeAngle=\"0\" InternalFlag=\"true\" />\n");

    // The intercom reader names its missing flag as the device does.
    AudioInterphoneConfigure intercom;
    // Both fields are set away from their defaults, so the checks after the read prove that a
    // missing attribute overwrites them even though a message is printed.
    intercom.setDoubleAudioFlag(true);
    intercom.setChannelId(3);
    // Uses read and not readSilent because output is expected here; the result carries both the
    // success flag and the printed text.
    const Read r = read<AudioInterphoneConfigureXml>("<A SupportFlag=\"true\" />", intercom);
    ASSERT_TRUE(r.ok);
    // Compared as a whole, including the blank before the line break and the leading "b" that the
    // XML attribute lacks. ChannelId is missing too, but it adds nothing to the output. Tidying
    // the message in the mapper would break this line.
    EXPECT_EQ(r.printed, "getProperty get bDoubleAudioFlag failed \n");
    EXPECT_FALSE(intercom.getDoubleAudioFlag());
    EXPECT_EQ(intercom.getChannelId(), 0);
    // Now the flag is given and SupportFlag is the one left out, so the read can go through the
    // silent helper again.
    ASSERT_TRUE(readSilent<AudioInterphoneConfigureXml>("<A DoubleAudioFlag=\"true\" />", intercom));
    EXPECT_TRUE(intercom.getDoubleAudioFlag());
}

TEST(HardwareInformationXmlTest, ListForm)
{
    std::vector<HardwareInfo> trees(3);
    // Only the middle tree is filled, so the checks on index 1 further down also prove that the
    // trees do not change places.
    trees[1] = heldTree();
    NodePtr n = mapper_kit::parse(writtenList<HardwareInfoXml>(trees, "HardwareInfoList"));
    std::vector<NodePtr> children;
    // Looks at the raw nodes before the mapper reads them: a default tree must still be written as
    // an element of its own, otherwise the count would drop from 3 to 1.
    ASSERT_TRUE(n->getChildNodesByName("HardwareInfo", children));
    EXPECT_EQ(children.size(), 3u);
    DomainVectorContainer<HardwareInfo> list;
    // The container is itself a BaseDomain, so the same entry point takes a single record or a
    // list, and here it has to fill the elements.
    ASSERT_TRUE(HardwareInfoXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(list)));
    ASSERT_EQ(list.elements.size(), 3u);
    EXPECT_EQ(list.elements[1].getRS485List().size(), 2u);
    EXPECT_EQ(list.elements[1].getPTZParam().getCtrlType(), 3);
    EXPECT_EQ(writtenList<HardwareInfoXml>(std::vector<HardwareInfo>(), "HardwareInfoList"), "<HardwareInfoList />\n");
}

TEST(HardwareInformationXmlTest, Registered)
{
    // Only the tree itself is expected from this family. For each of the fifteen type numbers in
    // the loop the factory must answer null, so giving one of them an entry makes this test fail.
    expectFamilyRegistered(registerHardwareInformationXml, 1);
    // The members of the tree travel only inside it.
    for (int type : {1801, 1802, 1803, 1804, 1805, 1806, 1807, 1808, 1809, 1810, 1811, 1812, 1813, 4511, 4512})
        EXPECT_EQ(DomainXmlFactory::createDomainXml(type), nullptr) << type;
}
