/*
 * Tests the mappers of the PTZ control parameters: links per channel, positions, protocols,
 * keyboard, north and keeper settings. Records are written under a root node that the caller
 * makes, then printed and compared or parsed back. Several reads reuse a filled record to show
 * that lists and attributes are replaced while a nested record without its element is kept. Lists
 * are written both from a plain vector and from a DomainVectorContainer, and a record of the wrong
 * type must be refused.
 */
#include "DomainXml/Ptz/PTZControlParameterXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(PTZControlParameterXmlTest, ElementForms)
{
    checkForms<PTZParamXml>("PTZParam", "<PTZParam PTZEnableFlag=\"false\" ChannelId=\"0\" PTZDeviceId=\"0\" "
                                        "PTZProtocol=\"0\" ComId=\"0\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" "
                                        "Parity=\"0\" />\n");
    checkForms<PTZParamExXml>("PTZParamEx", "<PTZParamEx InternalPTZId=\"0\" PTZType=\"0\">\n"
                                            "\t<PTZParamList />\n"
                                            "</PTZParamEx>\n");
    // PanPosion and TiltPosion are the attribute names as written to the XML, so their spelling is
    // part of the format.
    checkForms<PTZPointParamXml>("PTZPointParam", "<PTZPointParam PanPosion=\"0\" TiltPosion=\"0\" ZoomValue=\"0\" "
                                                  "DZoomValue=\"0\" DayFocusValue=\"0\" NightFocusValue=\"0\" />\n");
    checkForms<PTZProtocolXml>("PTZProtocol", "<PTZProtocol ProtocolId=\"0\" ProtocolName=\"\" />\n");
    // The interface record itself nests RS485Device, but the braces name only the direct child,
    // ExternInterface.
    checkForms<PTZKeyboardParamXml>("PTZKeyboardParam",
                                    "<PTZKeyboardParam EnableFlag=\"false\">\n"
                                    "\t<ExternInterface InterfaceType=\"0\">\n"
                                    "\t\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" "
                                    "StopBits=\"0\" Parity=\"0\" FlowControl=\"0\" />\n"
                                    "\t</ExternInterface>\n"
                                    "</PTZKeyboardParam>\n",
                                    {"ExternInterface"});
    checkForms<PTZNorthXml>("PTZNorth", "<PTZNorth NorthPos=\"0\" />\n");
    checkForms<PTZKeeperXml>("PTZKeeper",
                             "<PTZKeeper StatusId=\"0\" KeeperType=\"0\" KeeperIdFromType=\"0\" WaitTime=\"0\" />\n");
    checkForms<PTCheckParamXml>("PTCheckParam", "<PTCheckParam MaxRetryTimes=\"0\" />\n");
}

// The text of the configuration item "PTZ": a root "PTZParamEx", one child per channel.
TEST(PTZControlParameterXmlTest, ParameterSetList)
{
    // One channel with two links, each with a different field set: ChannelId 1 on the first, the
    // enable flag on the second. Swapped or mixed links would show up in the text.
    std::vector<PTZParamEx> channels(1);
    std::vector<PTZParam> links(2);
    links[0].setChannelId(1);
    links[1].setPTZEnableFlag(true);
    channels[0].setPTZParamList(links);
    channels[0].setPTZType(2);
    // The root has the same name as its entries. It comes from the caller and gets no attributes;
    // the vector overload only appends one PTZParamEx child per channel, which is why the expected
    // text shows the name on two levels.
    NodePtr root = node("PTZParamEx");
    ASSERT_TRUE(PTZParamExXml().createDomainXmlNode(channels, root));
    const std::string text = mapper_kit::print(root);
    EXPECT_EQ(text, "<PTZParamEx>\n"
                    "\t<PTZParamEx InternalPTZId=\"0\" PTZType=\"2\">\n"
                    "\t\t<PTZParamList>\n"
                    "\t\t\t<PTZParam PTZEnableFlag=\"false\" ChannelId=\"1\" PTZDeviceId=\"0\" PTZProtocol=\"0\" "
                    "ComId=\"0\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" />\n"
                    "\t\t\t<PTZParam PTZEnableFlag=\"true\" ChannelId=\"0\" PTZDeviceId=\"0\" PTZProtocol=\"0\" "
                    "ComId=\"0\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" />\n"
                    "\t\t</PTZParamList>\n"
                    "\t</PTZParamEx>\n"
                    "</PTZParamEx>\n");
    // Parsing the same root yields one channel, not two: the outer PTZParamEx is taken as the list
    // and only its child as a record.
    std::vector<PTZParamEx> back;
    ASSERT_TRUE(PTZParamExXml().parseDomainXmlNode(parse(text), back));
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back[0].getPTZParamList().size(), 2u);
    EXPECT_TRUE(back[0].getPTZParamList()[1].getPTZEnableFlag());

    // Works on a copy that already holds two links, so the next read has to replace them.
    PTZParamEx readBack = back[0];
    // The entry is called Other and is read all the same. One link is left, not three, because the
    // list is replaced and not appended to.
    ASSERT_TRUE((read<PTZParamExXml>("<P><PTZParamList><Other ChannelId=\"5\"/></PTZParamList></P>", readBack)));
    ASSERT_EQ(readBack.getPTZParamList().size(), 1u);
    EXPECT_EQ(readBack.getPTZParamList()[0].getChannelId(), 5);
    // Without a PTZParamList element the link list ends up empty, even though the read succeeds.
    ASSERT_TRUE((read<PTZParamExXml>("<P PTZType=\"1\"/>", readBack)));
    EXPECT_TRUE(readBack.getPTZParamList().empty());
}

TEST(PTZControlParameterXmlTest, KeyboardReadsAnyRootAndKeepsItsInterface)
{
    PTZKeyboardParam keyboard;
    // The root here is PTZKeyboard, not the registered PTZKeyboardParam; the mapper does not check
    // the name of the node it is given. BaudRate 9600 has to come through two nested levels.
    ASSERT_TRUE((read<PTZKeyboardParamXml>(
        "<PTZKeyboard EnableFlag=\"true\"><ExternInterface InterfaceType=\"1\"><RS485Device BaudRate=\"9600\"/>"
        "</ExternInterface></PTZKeyboard>",
        keyboard)));
    EXPECT_TRUE(keyboard.getEnableFlag());
    EXPECT_EQ(keyboard.getExternInterface().getRS485Device().getBaudRate(), 9600);
    // A bare root puts the enable flag back to false, but the missing ExternInterface leaves the
    // nested record whole, so InterfaceType is still 1.
    ASSERT_TRUE((read<PTZKeyboardParamXml>("<PTZKeyboard/>", keyboard)));
    EXPECT_FALSE(keyboard.getEnableFlag());
    EXPECT_EQ(keyboard.getExternInterface().getInterfaceType(), 1);
}

TEST(PTZControlParameterXmlTest, SpellingsAndListRecords)
{
    PTZPointParam point;
    // Attribute names must match letter for letter. PanPosition is not known to the mapper and is
    // passed over without failing the read, so the pan value is 0, while TiltPosion matches and
    // gives 20.
    ASSERT_TRUE((read<PTZPointParamXml>("<P PanPosition=\"10\" TiltPosion=\"20\"/>", point)));
    EXPECT_EQ(point.getPanPosion(), 0);
    EXPECT_EQ(point.getTiltPosion(), 20);

    // Only the third of three entries is set, so the expected text shows that default entries are
    // written too and that the order is kept.
    DomainVectorContainer<PTZNorth> norths;
    norths.elements.resize(3);
    norths.elements[2].setNorthPos(9);
    // The list root is named with V2, its entries are plain PTZNorth. The root name is the
    // caller's choice, the entry name the mapper's.
    NodePtr n = node("PTZNorthV2List");
    ASSERT_TRUE(PTZNorthXml().createDomainXmlNode(norths, n));
    EXPECT_EQ(mapper_kit::print(n), "<PTZNorthV2List>\n"
                                  "\t<PTZNorth NorthPos=\"0\" />\n"
                                  "\t<PTZNorth NorthPos=\"0\" />\n"
                                  "\t<PTZNorth NorthPos=\"9\" />\n"
                                  "</PTZNorthV2List>\n");
    PTZKeeper keeper;
    NodePtr m = node("X");
    // The cast picks the overload for the base type, where the mapper has to find out the real
    // type itself. A PTZKeeper is neither a PTZNorth nor a list of them, so the call returns
    // false, and the node must stay without children or attributes.
    EXPECT_FALSE(PTZNorthXml().createDomainXmlNode(static_cast<const BaseDomain&>(keeper), m));
    EXPECT_EQ(mapper_kit::print(m), "<X />\n");
}

TEST(PTZControlParameterXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<PTZParamXml>("PTZParam");
    mapper_kit::expectRegistered<PTZParamExXml>("PTZParamEx");
    mapper_kit::expectRegistered<PTZPointParamXml>("PTZPointParam");
    mapper_kit::expectRegistered<PTZProtocolXml>("PTZProtocol");
    mapper_kit::expectRegistered<PTZKeyboardParamXml>("PTZKeyboardParam");
    mapper_kit::expectRegistered<PTZNorthXml>("PTZNorth");
    mapper_kit::expectRegistered<PTZKeeperXml>("PTZKeeper");
    mapper_kit::expectRegistered<PTCheckParamXml>("PTCheckParam");
    // The factory returns a base pointer that the test takes ownership of. The dynamic_cast gives
    // null for a container of another record type, so this proves which type the list name stands
    // for.
    std::unique_ptr<BaseDomain> norths(DomainFactory::createDomainList("PTZNorthV2List"));
    EXPECT_NE(dynamic_cast<DomainVectorContainer<PTZNorth>*>(norths.get()), nullptr);
}
