/*
 * Checks the mappers for users, privileges and user-defined parameters. The main subject is what a
 * read does when something is absent, which depends on the kind of member. Plain attributes fall
 * back to empty, zero or false, a nested user stays, an item list is emptied, and a privilege list
 * stays unless its element has children. The privilege group also prints a message for a missing
 * text, and those messages are part of the expected result. A mapper given the wrong record type
 * must refuse and leave the node as it was.
 */
#include "DomainXml/Device/UserPrivilegeXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(UserPrivilegeXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<UserXml>(User(), "User"),
              "<User SourceId=\"\" IP=\"\" Port=\"0\" UserName=\"\" Password=\"\" />\n");
    EXPECT_EQ(written<UserDefineParamItemXml>(UserDefineParamItem(), "UserDefineParamItem"),
              "<UserDefineParamItem ParamItemType=\"\" ParamItemValue=\"\" />\n");
    EXPECT_EQ(written<UserDefineParamXml>(UserDefineParam(), "UserDefineParam"),
              "<UserDefineParam ParamType=\"\">\n\t<ParamItemList />\n</UserDefineParam>\n");
    // NewPassword belongs to the outer element, while the user's own name and password sit in a
    // child that is written even when blank.
    EXPECT_EQ(written<SystemUserParamXml>(SystemUserParam(), "SystemUserParam"),
              "<SystemUserParam NewPassword=\"\">\n\t<SystemUser UserName=\"\" Password=\"\" />\n</SystemUserParam>\n");
    EXPECT_EQ(written<PrivilegeModuleXml>(PrivilegeModule(), "PrivilegeModule"),
              "<PrivilegeModule ModuleName=\"\" PrivilegeID=\"\" />\n");
    PrivilegeUser user;
    // One flag is set and the other is not, so a mapper that swapped the two would be noticed.
    user.setLockFlag(true);
    EXPECT_EQ(written<PrivilegeUserXml>(user, "PrivilegeUser"),
              "<PrivilegeUser UserName=\"\" Password=\"\" GroupName=\"\" LockFlag=\"true\" LockTime=\"0\" "
              "MultiLoginFlag=\"false\" Desc=\"\" />\n");
    PrivilegeGroup group;
    // "view" stays ahead of "ptz": the list keeps its own order and is not sorted.
    group.setPrivilegeList({"view", "ptz"});
    EXPECT_EQ(written<PrivilegeGroupXml>(group, "PrivilegeGroup"),
              "<PrivilegeGroup GroupName=\"\" Desc=\"\">\n"
              "\t<PrivilegeList>\n"
              "\t\t<Privilege Privilege=\"view\" />\n"
              "\t\t<Privilege Privilege=\"ptz\" />\n"
              "\t</PrivilegeList>\n"
              "</PrivilegeGroup>\n");
    EXPECT_EQ(written<PrivilegeGroupXml>(PrivilegeGroup(), "G"), "<G GroupName=\"\" Desc=\"\">\n\t<PrivilegeList />\n</G>\n");
}

TEST(UserPrivilegeXmlTest, ReadersAreLenient)
{
    User user;
    user.setPassword("secret");
    // The port keeps the full unsigned 16-bit range, and the old password is wiped because the
    // text has none.
    ASSERT_TRUE(readSilent<UserXml>("<User Port=\"65535\" />", user));
    EXPECT_EQ(user.getPort(), 65535);
    EXPECT_EQ(user.getPassword(), "");
    ASSERT_TRUE(readSilent<UserXml>("<User />", user));
    EXPECT_EQ(user.getPort(), 0);

    PrivilegeUser privilegeUser;
    privilegeUser.setLockFlag(true);
    privilegeUser.setLockTime(5);
    // MultiLoginFlag alone is given, in capitals. The preset lock flag and the lock time of 5 must
    // go back to false and 0.
    ASSERT_TRUE(readSilent<PrivilegeUserXml>("<U MultiLoginFlag=\"TRUE\" />", privilegeUser));
    EXPECT_FALSE(privilegeUser.getLockFlag());
    EXPECT_EQ(privilegeUser.getLockTime(), 0);
    EXPECT_TRUE(privilegeUser.getMultiLoginFlag());

    SystemUserParam param;
    SystemUser system;
    system.setUserName("admin");
    param.setSystemUser(system);
    ASSERT_TRUE(readSilent<SystemUserParamXml>("<S NewPassword=\"n\" />", param));
    EXPECT_EQ(param.getSystemUser().getUserName(), "admin");  // missing child: kept
    EXPECT_EQ(param.getNewPassword(), "n");
}

TEST(UserPrivilegeXmlTest, ParamItemsAreReplacedByWhatIsRead)
{
    UserDefineParam param;
    // Each item has one of its two texts set, and not the same one, so a mix-up of type and value
    // or of the two items would show in the output.
    std::vector<UserDefineParamItem> items(2);
    items[0].setParamItemType("t1");
    items[1].setParamItemValue("v2");
    param.setParamItemList(items);
    EXPECT_EQ(written<UserDefineParamXml>(param, "U"),
              "<U ParamType=\"\">\n"
              "\t<ParamItemList>\n"
              "\t\t<UserDefineParamItem ParamItemType=\"t1\" ParamItemValue=\"\" />\n"
              "\t\t<UserDefineParamItem ParamItemType=\"\" ParamItemValue=\"v2\" />\n"
              "\t</ParamItemList>\n"
              "</U>\n");
    // A missing list element empties the items, unlike the privilege list in the group test below,
    // which is kept.
    ASSERT_TRUE(readSilent<UserDefineParamXml>("<U />", param));
    EXPECT_TRUE(param.getParamItemList().empty());
    // Children count whatever their tag, and blank ones keep their place, so "c" is found at index
    // 2.
    ASSERT_TRUE(readSilent<UserDefineParamXml>("<U><ParamItemList><A /><B /><C ParamItemType=\"c\" /></ParamItemList></U>", param));
    ASSERT_EQ(param.getParamItemList().size(), 3u);
    EXPECT_EQ(param.getParamItemList()[2].getParamItemType(), "c");
}

TEST(UserPrivilegeXmlTest, PrivilegeGroupReportsMissingTextsAndReadsEveryPrivilegeChild)
{
    PrivilegeGroup group;
    group.setGroupName("g");
    group.setDesc("d");
    group.setPrivilegeList({"keep"});
    // This helper also returns what was printed. Two missing texts give two messages, GroupName
    // before Desc, yet the read succeeds; the list has no element here and keeps its entry.
    const Read r = read<PrivilegeGroupXml>("<PrivilegeGroup />", group);
    ASSERT_TRUE(r.ok);
    // The blank before each line break is part of the message.
    EXPECT_EQ(r.printed, "getProperty get GroupName failed \ngetProperty get Desc failed \n");
    EXPECT_EQ(group.getGroupName(), "");
    EXPECT_EQ(group.getDesc(), "");
    EXPECT_EQ(group.getPrivilegeList(), std::vector<std::string>{"keep"});

    struct Case {
        const char* list;
        std::vector<std::string> expected;
    };
    // In the first case the child tagged Other is read too, and the one without a value is
    // dropped. An empty list element keeps the old entry, but a single child without a value
    // leaves an empty list. What makes the reader replace the list is a child being there, not a
    // child being usable.
    const Case cases[] = {
        {"<PrivilegeList><Privilege Privilege=\"a\" /><Other Privilege=\"b\" /><Privilege /></PrivilegeList>",
         {"a", "b"}},
        {"<PrivilegeList />", {"keep"}},
        {"<PrivilegeList><Privilege /></PrivilegeList>", {}},
    };
    for (const Case& c : cases) {
        PrivilegeGroup record;
        record.setPrivilegeList({"keep"});
        // GroupName and Desc are supplied because leaving them out prints messages, as the read
        // above shows, and this loop uses the silent helper.
        ASSERT_TRUE(readSilent<PrivilegeGroupXml>(std::string("<G GroupName=\"n\" Desc=\"d\">") + c.list + "</G>", record));
        EXPECT_EQ(record.getPrivilegeList(), c.expected) << c.list;
    }
}

TEST(UserPrivilegeXmlTest, ListFormAndTypeCheck)
{
    std::vector<PrivilegeModule> modules(3);
    // The middle module alone has a name, so finding it at index 1 shows that the blank neighbours
    // were written and read as well.
    modules[1].setModuleName("m");
    const std::string text = writtenList<PrivilegeModuleXml>(modules, "PrivilegeModuleList");
    DomainVectorContainer<PrivilegeModule> list;
    ASSERT_TRUE(readAny<PrivilegeModuleXml>(text, list));
    ASSERT_EQ(list.elements.size(), 3u);
    EXPECT_EQ(list.elements[1].getModuleName(), "m");
    ASSERT_TRUE(readAny<PrivilegeModuleXml>("<PrivilegeModuleList />", list));
    EXPECT_TRUE(list.elements.empty());

    SystemUser other;
    NodePtr n = mapper_kit::node("User");
    // The record is a SystemUser, which this mapper does not handle. Besides the false result, the
    // node must still print as a bare element, with no attributes written before the refusal.
    EXPECT_FALSE(UserXml().createDomainXmlNode(static_cast<const BaseDomain&>(other), n));
    EXPECT_EQ(mapper_kit::print(n), "<User />\n");
}

TEST(UserPrivilegeXmlTest, Registered)
{
    // A change to what the family registers has to be matched here.
    expectFamilyRegistered(registerUserPrivilegeXml, 8);
}
