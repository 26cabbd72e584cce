/*
 * Exercises the XML mappers of the device identity records through the helpers of mapper_kit: a
 * record is written to text and compared exactly, or text is read into a record that already holds
 * values. The prefilled values matter, because they show whether a reader resets a field or leaves
 * it alone. Absent attributes fall back to empty or zero, while an absent child element leaves the
 * nested record as it was. The later tests cover the list form, the refusal of a foreign record
 * type and the registration of the family.
 */
#include "DomainXml/Device/DeviceIdentityXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(DeviceIdentityXmlTest, DefaultRecordsPrintExactly)
{
    // DeviceInfo stands apart from the table below because it nests an address: DeviceAddr is
    // written as a child even when nothing in it is set, so the element is never self-closed here.
    EXPECT_EQ(written<DeviceInfoXml>(DeviceInfo(), "DeviceInfo"),
              "<DeviceInfo UserID=\"\" Password=\"\" DeviceID=\"\" DeviceName=\"\" DeviceType=\"0\">\n"
              "\t<DeviceAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n"
              "</DeviceInfo>\n");
    // The text is held as std::string because written produces it while the table is built; the
    // expected side is a literal and can stay a pointer.
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {written<DeviceTypeXml>(DeviceType(), "DeviceType"), "<DeviceType DeviceTypeId=\"0\" DeviceTypeName=\"\" />\n"},
        {written<PeerscanParamXml>(PeerscanParam(), "PeerscanParam"),
         "<PeerscanParam DeviceIPBegin=\"\" DeviceIPEnd=\"\" SearchDevicePort=\"0\" />\n"},
        {written<DeviceProductInfoXml>(DeviceProductInfo(), "DeviceProductInfo"),
         "<DeviceProductInfo DeviceIp=\"\" DeviceBarCode=\"\" />\n"},
        {written<DeviceNameXml>(DeviceName(), "DeviceName"), "<DeviceName Name=\"\" />\n"},
        {written<DeviceIdXml>(DeviceId(), "DeviceId"), "<DeviceId Id=\"\" />\n"},
        {written<DeviceConfigureInfoXml>(DeviceConfigureInfo(), "DeviceConfigureInfo"),
         "<DeviceConfigureInfo PrimaryCommandID=\"0\" SubCommandID=\"0\" />\n"},
        {written<ChannelIdXml>(ChannelId(), "ChannelId"), "<ChannelId Id=\"0\" />\n"},
        {written<CameraInfoXml>(CameraInfo(), "CameraInfo"), "<CameraInfo DeviceId=\"\" CameraId=\"0\" />\n"},
        {written<CameraDeviceXml>(CameraDevice(), "CameraDevice"),
         "<CameraDevice ChannelId=\"0\" CameraName=\"\" CameraModel=\"\" />\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(DeviceIdentityXmlTest, ReadersAreLenient)
{
    // Every field set here differs from its default, so a value that survives the read can be told
    // from one that was reset.
    DeviceInfo info;
    InetAddr addr;
    addr.setIP("10.0.0.5");
    addr.setPORT(8000);
    info.setDeviceAddr(addr);
    info.setPassword("secret");
    info.setDeviceType(3);
    ASSERT_TRUE(readSilent<DeviceInfoXml>("<DeviceInfo UserID=\"admin\" />", info));
    EXPECT_EQ(info.getDeviceAddr().getIP(), "10.0.0.5");  // missing child: kept
    EXPECT_EQ(info.getUserID(), "admin");
    EXPECT_EQ(info.getPassword(), "");
    EXPECT_EQ(info.getDeviceType(), 0);
    ASSERT_TRUE(readSilent<DeviceInfoXml>("<DeviceInfo><DeviceAddr PORT=\"65535\" /></DeviceInfo>", info));
    EXPECT_EQ(info.getDeviceAddr().getIP(), "");
    EXPECT_EQ(info.getDeviceAddr().getPORT(), 65535);

    DeviceType type;
    type.setDeviceTypeName("ipc");
    ASSERT_TRUE(readSilent<DeviceTypeXml>("<DeviceType DeviceTypeId=\"2\" />", type));
    EXPECT_EQ(type.getDeviceTypeName(), "");

    ChannelId channel;
    ASSERT_TRUE(readSilent<ChannelIdXml>("<ChannelId Id=\"7\" />", channel));
    EXPECT_EQ(channel.getId(), 7);
    // The channel still holds 7 from the previous read, so the 0 shows that text which is no
    // number overwrites the field and the read still succeeds.
    ASSERT_TRUE(readSilent<ChannelIdXml>("<ChannelId Id=\"abc\" />", channel));
    EXPECT_EQ(channel.getId(), 0);
    // Unlike the channel's number, this Id is text: "7" stays the string "7".
    DeviceId id;
    ASSERT_TRUE(readSilent<DeviceIdXml>("<DeviceId Id=\"7\" />", id));
    EXPECT_EQ(id.getId(), "7");

    CameraInfo camera;
    // A negative id has to survive both directions, so the written text is checked first and then
    // fed back into a fresh record.
    camera.setCameraId(-12);
    const std::string text = written<CameraInfoXml>(camera, "CameraInfo");
    EXPECT_EQ(text, "<CameraInfo DeviceId=\"\" CameraId=\"-12\" />\n");
    CameraInfo back;
    ASSERT_TRUE(readSilent<CameraInfoXml>(text, back));
    EXPECT_EQ(back.getCameraId(), -12);
}

TEST(DeviceIdentityXmlTest, CameraDeviceListForm)
{
    std::vector<CameraDevice> cameras(3);
    // Numbering from 1 keeps each item different from the default 0 and makes the order of the
    // items visible.
    for (int i = 0; i < 3; ++i)
        cameras[i].setChannelId(i + 1);
    EXPECT_EQ(writtenList<CameraDeviceXml>(cameras, "CameraDevice"),
              "<CameraDevice>\n"
              "\t<CameraDevice ChannelId=\"1\" CameraName=\"\" CameraModel=\"\" />\n"
              "\t<CameraDevice ChannelId=\"2\" CameraName=\"\" CameraModel=\"\" />\n"
              "\t<CameraDevice ChannelId=\"3\" CameraName=\"\" CameraModel=\"\" />\n"
              "</CameraDevice>\n");
    DomainVectorContainer<CameraDevice> list;
    // Items are taken by position, whatever their tag: A, B and C give three records, and the bare
    // B still counts as one with defaults.
    ASSERT_TRUE(readAny<CameraDeviceXml>("<L><A ChannelId=\"4\" /><B /><C CameraModel=\"m\" /></L>", list));
    ASSERT_EQ(list.elements.size(), 3u);
    EXPECT_EQ(list.elements[0].getChannelId(), 4);
    EXPECT_EQ(list.elements[2].getCameraModel(), "m");
    // The container still holds three records here, so this also shows that a read replaces the
    // old contents instead of appending.
    ASSERT_TRUE(readAny<CameraDeviceXml>("<L />", list));
    EXPECT_TRUE(list.elements.empty());
}

TEST(DeviceIdentityXmlTest, AnotherRecordIsRefusedAndKept)
{
    DeviceName name;
    name.setName("cam");
    // The node suits DeviceIdXml, so only the type of the record handed over can cause the
    // refusal. The cast to BaseDomain picks the general entry point, where the type is checked at
    // run time, and the name must stay untouched.
    NodePtr n = mapper_kit::parse("<DeviceId Id=\"x\" />");
    EXPECT_FALSE(DeviceIdXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(name)));
    EXPECT_EQ(name.getName(), "cam");
}

TEST(DeviceIdentityXmlTest, Registered)
{
    // Ten matches the record types printed in the first test: DeviceInfo and the nine in the
    // table.
    expectFamilyRegistered(registerDeviceIdentityXml, 10);
}
