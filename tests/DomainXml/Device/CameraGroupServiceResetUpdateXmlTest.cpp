/*
 * Checks the XML form of camera groups and their relations, service flags, reset commands and
 * update settings. Default records are compared with exact text, and sparse or odd text is then
 * read into filled records to see which fields change. Scalars are reset when their attribute is
 * missing, but the hold types of a reset command are kept when the text offers none. The last
 * tests cover the list form of camera groups and the registration of the mappers.
 */
#include "DomainXml/Device/CameraGroupServiceResetUpdateXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(CameraGroupServiceResetUpdateXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<CameraGroupRelationXml>(CameraGroupRelation(), "CameraGroupRelation"),
              "<CameraGroupRelation DeviceId=\"\" CameraId=\"0\" SupGroupId=\"0\" />\n");
    EXPECT_EQ(written<CameraGroupXml>(CameraGroup(), "CameraGroup"),
              "<CameraGroup GroupId=\"0\" GroupName=\"\" SupGroupId=\"0\" GroupLevel=\"0\" />\n");
    EXPECT_EQ(written<DeviceServiceParamXml>(DeviceServiceParam(), "DeviceServiceParam"),
              "<DeviceServiceParam AlarmCenterStartFlag=\"false\" />\n");
    EXPECT_EQ(written<DeviceResetCommandInfoXml>(DeviceResetCommandInfo(), "DeviceResetCommandInfo"),
              "<DeviceResetCommandInfo>\n\t<HoldTypeList />\n</DeviceResetCommandInfo>\n");
    UpdateParam update;
    // The port is set to its 16-bit maximum, so this record also checks that it prints unsigned.
    update.setUpdateServerPort(65535);
    EXPECT_EQ(written<UpdateParamXml>(update, "UpdateParam"),
              "<UpdateParam UpdateEnableFlag=\"false\" UpdateServerIP=\"\" UpdateServerPort=\"65535\" UpdatePeriod=\"0\" "
              "IPProtoVer=\"0\" />\n");
}

TEST(CameraGroupServiceResetUpdateXmlTest, HoldTypesAreNumbersUnderTheirOwnTag)
{
    DeviceResetCommandInfo info;
    // The items are plain numbers, not records, so each is wrapped in a HoldType element that
    // repeats the name as its attribute.
    info.setHoldTypeList({1, 3});
    EXPECT_EQ(written<DeviceResetCommandInfoXml>(info, "D"),
              "<D>\n"
              "\t<HoldTypeList>\n"
              "\t\t<HoldType HoldType=\"1\" />\n"
              "\t\t<HoldType HoldType=\"3\" />\n"
              "\t</HoldTypeList>\n"
              "</D>\n");
    struct Case {
        const char* text;
        std::vector<int32_t> expected;
    };
    // An item without its attribute is skipped, which turns three items into {4, 6}. If the list
    // is missing, or holds just items with another tag, the old {1, 3} stays.
    const Case cases[] = {
        {"<D><HoldTypeList><HoldType HoldType=\"4\" /><HoldType /><HoldType HoldType=\"6\" /></HoldTypeList></D>", {4, 6}},
        {"<D />", {1, 3}},
        {"<D><HoldTypeList><Other HoldType=\"5\" /></HoldTypeList></D>", {1, 3}},
    };
    for (const Case& c : cases) {
        // A fresh record per case, so a list read in one case cannot pass for a kept one in the
        // next.
        DeviceResetCommandInfo record;
        record.setHoldTypeList({1, 3});
        ASSERT_TRUE(readSilent<DeviceResetCommandInfoXml>(c.text, record));
        EXPECT_EQ(record.getHoldTypeList(), c.expected) << c.text;
    }
}

TEST(CameraGroupServiceResetUpdateXmlTest, ScalarsAreReadLeniently)
{
    struct PortCase {
        const char* text;
        uint16_t port;
    };
    // Ports wrap modulo 65536: 70000 gives 4464 and -1 gives 65535. Neither fails the read.
    for (const PortCase& c : {PortCase{"65535", 65535}, PortCase{"70000", 4464}, PortCase{"-1", 65535}}) {
        UpdateParam update;
        ASSERT_TRUE(readSilent<UpdateParamXml>(std::string("<U UpdateServerPort=\"") + c.text + "\" />", update));
        EXPECT_EQ(update.getUpdateServerPort(), c.port) << c.text;
    }
    struct FlagCase {
        const char* attribute;
        bool on;
    };
    // TRUE is accepted in capitals, while "1", "yes" and a missing attribute give false.
    for (const FlagCase& c : {FlagCase{" UpdateEnableFlag=\"TRUE\"", true}, FlagCase{" UpdateEnableFlag=\"1\"", false},
                              FlagCase{" UpdateEnableFlag=\"yes\"", false}, FlagCase{"", false}}) {
        UpdateParam update;
        // Starts from the opposite value, so the expected one can come from the read alone.
        update.setUpdateEnableFlag(!c.on);
        ASSERT_TRUE(readSilent<UpdateParamXml>(std::string("<U") + c.attribute + " />", update));
        EXPECT_EQ(update.getUpdateEnableFlag(), c.on) << c.attribute;
    }
    DeviceServiceParam service;
    // Switched on first, because a missing flag must end up false and not keep its value.
    service.setAlarmCenterStartFlag(true);
    ASSERT_TRUE(readSilent<DeviceServiceParamXml>("<S />", service));
    EXPECT_FALSE(service.getAlarmCenterStartFlag());

    CameraGroup group;
    // The name is the one attribute missing from the text, so it is emptied while its neighbours
    // are read.
    group.setGroupName("g");
    ASSERT_TRUE(readSilent<CameraGroupXml>("<G GroupId=\"1\" SupGroupId=\"2\" GroupLevel=\"3\" />", group));
    EXPECT_EQ(group.getGroupName(), "");
    EXPECT_EQ(group.getGroupLevel(), 3);
}

TEST(CameraGroupServiceResetUpdateXmlTest, CameraGroupListForm)
{
    std::vector<CameraGroup> groups(2);
    // A value in the second record alone shows that the order of the vector is kept in the text.
    groups[1].setGroupId(5);
    const std::string text = writtenList<CameraGroupXml>(groups, "CameraGroupList");
    EXPECT_EQ(text, "<CameraGroupList>\n"
                    "\t<CameraGroup GroupId=\"0\" GroupName=\"\" SupGroupId=\"0\" GroupLevel=\"0\" />\n"
                    "\t<CameraGroup GroupId=\"5\" GroupName=\"\" SupGroupId=\"0\" GroupLevel=\"0\" />\n"
                    "</CameraGroupList>\n");
    DomainVectorContainer<CameraGroup> list;
    // Four leftover records must vanish when an empty list element is read.
    list.elements.resize(4);
    ASSERT_TRUE(readAny<CameraGroupXml>("<CameraGroupList />", list));
    EXPECT_TRUE(list.elements.empty());
}

TEST(CameraGroupServiceResetUpdateXmlTest, Registered)
{
    // Five is the number of mappers used in the tests above, so a mapper added to this family
    // changes the count.
    expectFamilyRegistered(registerCameraGroupServiceResetUpdateXml, 5);
}
