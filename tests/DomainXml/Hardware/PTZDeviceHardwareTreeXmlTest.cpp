// The PTZ devices of the hardware tree: the three flags first, the fourth attribute of the
// built-in and virtual kinds, the nested item lists and the control device's "ID".

#include "DomainXml/Hardware/PTZDeviceHardwareTreeXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

namespace {

// The text starts with a space and ends without one, so it can follow a tag name directly and be
// followed by either another attribute or ">". Being a plain pointer, it needs a std::string on
// its left before + can join it to a literal.
const char* const kFlags = R"( InternalFlag="false" ThreeDimensionalPositioningFlag="false" OSDSupportFlag="false")";

} // namespace

// The four holder records share the same three leading flags, while the item records begin with
// PTZEnableFlag or ID.
TEST(PTZDeviceHardwareTreeXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(flat(written<InternalPTZParamXml>(InternalPTZParam(), "PTZParam")),
              std::string("<PTZParam") + kFlags + R"( CtrlType="0"><PTZParamList /></PTZParam>)");
    EXPECT_EQ(flat(written<VirtualPTZParamXml>(VirtualPTZParam(), "VirtualPTZ")),
              std::string("<VirtualPTZ") + kFlags + R"( VirtualPTZType="0"><VirtualPTZParamList /></VirtualPTZ>)");
    // This holder has no fourth attribute, so ">" comes straight after the flags; the control
    // device's holder below is the same.
    EXPECT_EQ(flat(written<FisheyePTZParamXml>(FisheyePTZParam(), "FisheyePTZ")),
              std::string("<FisheyePTZ") + kFlags + "><FisheyePTZParamList /></FisheyePTZ>");
    EXPECT_EQ(flat(written<PTZControlDeviceParamXml>(PTZControlDeviceParam(), "PTZControlDeviceParam")),
              std::string("<PTZControlDeviceParam") + kFlags +
                  "><PTZControlDeviceParamList /></PTZControlDeviceParam>");
    EXPECT_EQ(flat(written<VirtualPTZParamItemXml>(VirtualPTZParamItem(), "VirtualPTZParamItem")),
              R"(<VirtualPTZParamItem PTZEnableFlag="false" CameraId="0" PTZDeviceId="0" PTZProtocol="0")"
              R"( VirtualUARTId="0" />)");
    EXPECT_EQ(flat(written<PTZControlDeviceParamItemXml>(PTZControlDeviceParamItem(), "PTZControlDeviceParamItem")),
              R"(<PTZControlDeviceParamItem PTZEnableFlag="false" CameraId="0" PTZDeviceId="0" PTZProtocol="0")"
              R"( PTZControlId="0" />)");
    EXPECT_EQ(flat(written<FisheyePTZParamItemXml>(FisheyePTZParamItem(), "FisheyePTZParamItem")),
              R"(<FisheyePTZParamItem PTZEnableFlag="false" CameraId="0" PTZDeviceId="0" />)");
    EXPECT_EQ(flat(written<PTZControlDeviceItemXml>(PTZControlDeviceItem(), "PTZControlDeviceItem")),
              R"(<PTZControlDeviceItem ID="0" DevicePath="" DeviceAddr="0" Speedkbps="0" MaxSpeed="0")"
              R"( HmotoRangeAngle="0" VmotoRangeAngle="0" InternalFlag="false" />)");
}

// Outer and inner elements are both called "PTZParam" but map to different records:
// InternalPTZParam outside, PTZParam inside the list. The inner one is recognised by its place in
// PTZParamList.
TEST(PTZDeviceHardwareTreeXmlTest, BuiltInPTZListsPTZParamElementsOneLevelDown)
{
    InternalPTZParam internal;
    internal.setCtrlType(2);
    PTZParam link;
    link.setPTZEnableFlag(true);
    // 9600 is the value followed through the whole trip: set here, expected in the text, then read
    // back from the single item.
    link.setBaudRate(9600);
    internal.setPTZParamList({link});
    const std::string text = flat(written<InternalPTZParamXml>(internal, "PTZParam"));
    EXPECT_EQ(text, std::string("<PTZParam") + kFlags +
                        R"( CtrlType="2"><PTZParamList><PTZParam PTZEnableFlag="true" ChannelId="0" PTZDeviceId="0")"
                        R"( PTZProtocol="0" ComId="0" BaudRate="9600" DataBits="0" StopBits="0" Parity="0" />)"
                        R"(</PTZParamList></PTZParam>)");
    InternalPTZParam back;
    ASSERT_TRUE(read<InternalPTZParamXml>(text, back));
    ASSERT_EQ(back.getPTZParamList().size(), 1u);
    EXPECT_EQ(back.getPTZParamList()[0].getBaudRate(), 9600);
    EXPECT_EQ(back.getCtrlType(), 2);
}

// Each record is filled before it meets a bare element, so that values left over from before the
// read would show.
TEST(PTZDeviceHardwareTreeXmlTest, ItemListsAreReplacedAndItemsReadAsZeroWhenBare)
{
    PTZControlDeviceParam control;
    control.setPTZControlDeviceParamList(std::vector<PTZControlDeviceParamItem>(2));
    control.setOSDSupportFlag(true);
    // Two items and a raised flag go in; after an element with no content, the list is empty and
    // the flag is false.
    ASSERT_TRUE(read<PTZControlDeviceParamXml>("<C />", control));
    EXPECT_FALSE(control.getOSDSupportFlag());
    EXPECT_TRUE(control.getPTZControlDeviceParamList().empty());

    VirtualPTZParam virtualPTZ;
    // The children are tagged "A" and "B", and both become items. The second carries just a
    // VirtualUARTId of 2, which is checked at index 1 to prove that order is kept.
    ASSERT_TRUE(read<VirtualPTZParamXml>(
        R"(<V VirtualPTZType="4"><VirtualPTZParamList><A CameraId="1" /><B VirtualUARTId="2" /></VirtualPTZParamList></V>)",
        virtualPTZ));
    EXPECT_EQ(virtualPTZ.getVirtualPTZType(), 4);
    ASSERT_EQ(virtualPTZ.getVirtualPTZParamList().size(), 2u);
    EXPECT_EQ(virtualPTZ.getVirtualPTZParamList()[1].getVirtualUARTId(), 2);

    VirtualPTZParamItem item;
    // All five fields that this item prints get a value other than the default. A field added to
    // the record should be set here too, or its reset goes untested.
    item.setPTZEnableFlag(true);
    item.setCameraId(1);
    item.setPTZDeviceId(2);
    item.setPTZProtocol(3);
    item.setVirtualUARTId(4);
    ASSERT_TRUE(read<VirtualPTZParamItemXml>("<I />", item));
    // Comparing the printed text with that of a fresh record checks all the written fields at
    // once; both sides use the tag "I" so that only the attributes can differ.
    EXPECT_EQ(flat(written<VirtualPTZParamItemXml>(item, "I")), flat(written<VirtualPTZParamItemXml>(VirtualPTZParamItem(), "I")));

    PTZControlDeviceItem device;
    // Attribute names are case-sensitive: "Id" is not "ID", so the 3 is ignored and the number
    // reads as 0. DevicePath shows that the rest of the element was still read.
    ASSERT_TRUE(read<PTZControlDeviceItemXml>(R"(<D Id="3" DevicePath="/dev/ttyS2" />)", device));
    EXPECT_EQ(device.getID(), 0);
    EXPECT_EQ(device.getDevicePath(), "/dev/ttyS2");
}
