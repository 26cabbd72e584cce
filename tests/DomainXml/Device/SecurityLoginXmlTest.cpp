/*
 * Checks the mappers of the login and security records, comparing exact XML text when writing and
 * field values when reading. The tests build local records, send them through a mapper with the
 * kit's helpers and compare what comes out, so no test depends on another. Reads start from
 * records that already hold values, because the point is what a read does to old state. A missing
 * attribute resets its field, while a missing nested record or privileges list leaves the old one
 * in place. The list form and the registration are checked last.
 */
#include "DomainXml/Device/SecurityLoginXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(SecurityLoginXmlTest, DefaultRecordsPrintExactly)
{
    // PasswordLevel prints 1 because a fresh record starts with 1; the other numbers start at 0.
    // The comparison covers the attribute order and the final line break too, so moving an
    // attribute in the mapper fails here even when the values stay right.
    EXPECT_EQ(written<SecurityParamXml>(SecurityParam(), "SecurityParam"),
              "<SecurityParam LoginMode=\"0\" WebMode=\"0\" CommunicationEncryptFlag=\"false\" AccountsLockTime=\"0\" "
              "AccountsUnlockTime=\"0\" MaxSeriesLoginErrorCount=\"0\" AccountsLockEnableFlag=\"false\" "
              "PasswordVerifyMode=\"0\" PasswordLeastLength=\"0\" PasswordLevel=\"1\" />\n");
    // The "DeviceSecurity" backup payload: three lines.
    EXPECT_EQ(written<DeviceSecurityParamXml>(DeviceSecurityParam(), "DeviceSecurityParam"),
              "<DeviceSecurityParam>\n"
              "\t<CommunicationSecurityParam WebMode=\"0\" CommunicationEncryptFlag=\"false\" />\n"
              "</DeviceSecurityParam>\n");
    // The nested port record is written although nothing was set in it, as a child after the
    // attributes of its parent.
    EXPECT_EQ(written<ServerParameterXml>(ServerParameter(), "ServerParameter"),
              "<ServerParameter DeviceId=\"\" DeviceName=\"\" Version=\"0\" ClientBroadcastPort=\"0\" "
              "WebServicePort=\"0\" AlarmCenterPort=\"0\" WorkingModeID=\"0\" LanguageID=\"0\" NTPStartFlag=\"false\">\n"
              "\t<DevicePort DeviceId=\"\" ControlPort=\"0\" TCPAVPort=\"0\" RTSPPort=\"0\" RTPPort=\"0\" RTCPPort=\"0\" "
              "RegisterPort=\"0\" HttpPort=\"0\" ReservePort1=\"0\" ReservePort2=\"0\" ReservePort3=\"0\" "
              "ReservePort4=\"0\" />\n"
              "</ServerParameter>\n");
    // An empty privileges list still gives an element of its own, and Time is a floating value
    // printed with six decimals.
    EXPECT_EQ(written<LoginSessionXml>(LoginSession(), "LoginSession"),
              "<LoginSession SessionId=\"0\" Time=\"0.000000\">\n"
              "\t<PrivilegesList />\n"
              "\t<LoginUser UserName=\"\" Password=\"\" GroupName=\"\" LockFlag=\"false\" LockTime=\"0\" "
              "MultiLoginFlag=\"false\" Desc=\"\" />\n"
              "</LoginSession>\n");
    EXPECT_EQ(written<LoginFailedUserXml>(LoginFailedUser(), "LoginFailedUser"),
              "<LoginFailedUser UserName=\"\" LoginFailedCount=\"0\" LoginTime=\"0\" />\n");
}

TEST(SecurityLoginXmlTest, MissingAttributesReadAsZero)
{
    SecurityParam security;
    // The flag is set first so that a reader which merely skipped the absent attribute would leave
    // it true and fail below.
    security.setCommunicationEncryptFlag(true);
    ASSERT_TRUE(readSilent<SecurityParamXml>("<SecurityParam />", security));
    EXPECT_EQ(security.getPasswordLevel(), 0);  // not the record's default 1
    EXPECT_FALSE(security.getCommunicationEncryptFlag());

    LoginFailedUser failed;
    failed.setLoginFailedCount(3);
    failed.setLoginTime(9);
    // The element is called F, not LoginFailedUser: the mapper reads the node it is given whatever
    // its tag. UserName is present, the count 3 and the time 9 are not, so both fall to 0.
    ASSERT_TRUE(readSilent<LoginFailedUserXml>("<F UserName=\"u\" />", failed));
    EXPECT_EQ(failed.getLoginFailedCount(), 0);
    EXPECT_EQ(failed.getLoginTime(), 0);
}

// A nested record is handled as one unit. Without its child element the old one survives in full;
// with the child it is rebuilt from that child alone, and old and new fields are not merged.
TEST(SecurityLoginXmlTest, NestedRecordsAreKeptWhenMissing)
{
    DeviceSecurityParam device;
    CommunicationSecurityParam communication;
    communication.setWebMode(2);
    communication.setCommunicationEncryptFlag(true);
    device.setCommunicationSecurityParam(communication);
    ASSERT_TRUE(readSilent<DeviceSecurityParamXml>("<DeviceSecurityParam />", device));
    EXPECT_EQ(device.getCommunicationSecurityParam().getWebMode(), 2);
    EXPECT_TRUE(device.getCommunicationSecurityParam().getCommunicationEncryptFlag());

    ServerParameter server;
    DevicePort port;
    port.setDeviceId("d");
    port.setHttpPort(80);
    server.setDevicePort(port);
    // 65535 is the largest unsigned 16-bit value; if the port passed through a signed 16-bit type
    // it would print as -1.
    server.setWebServicePort(65535);
    EXPECT_NE(written<ServerParameterXml>(server, "S").find("WebServicePort=\"65535\""), std::string::npos);
    ASSERT_TRUE(readSilent<ServerParameterXml>("<S />", server));
    EXPECT_EQ(server.getDevicePort().getHttpPort(), 80);
    // The child gives RTSPPort alone, so 554 is taken while the earlier "d" and 80 turn into an
    // empty text and 0.
    ASSERT_TRUE(readSilent<ServerParameterXml>("<S><DevicePort RTSPPort=\"554\" /></S>", server));
    EXPECT_EQ(server.getDevicePort().getDeviceId(), "");  // replaced whole
    EXPECT_EQ(server.getDevicePort().getRTSPPort(), 554);
    EXPECT_EQ(server.getDevicePort().getHttpPort(), 0);
}

TEST(SecurityLoginXmlTest, LoginSessionPrivilegesAndUser)
{
    LoginSession session;
    // Each string becomes a child whose tag and attribute share the name Privileges, in the order
    // of the list.
    session.setPrivilegesList({"a", "b"});
    session.setTime(1.5);
    EXPECT_EQ(written<LoginSessionXml>(session, "LoginSession"),
              "<LoginSession SessionId=\"0\" Time=\"1.500000\">\n"
              "\t<PrivilegesList>\n"
              "\t\t<Privileges Privileges=\"a\" />\n"
              "\t\t<Privileges Privileges=\"b\" />\n"
              "\t</PrivilegesList>\n"
              "\t<LoginUser UserName=\"\" Password=\"\" GroupName=\"\" LockFlag=\"false\" LockTime=\"0\" "
              "MultiLoginFlag=\"false\" Desc=\"\" />\n"
              "</LoginSession>\n");

    struct Case {
        const char* list;
        std::vector<std::string> expected;
    };
    // In the first case the children tagged Privileges that carry a value give x and y; the one
    // tagged Other and the one without the attribute add nothing. In the second the list element
    // is there but has no Privileges child, and the old list stays, just as when the element is
    // missing in the third.
    const Case cases[] = {
        {"<PrivilegesList><Privileges Privileges=\"x\" /><Other Privileges=\"o\" /><Privileges />"
         "<Privileges Privileges=\"y\" /></PrivilegesList>",
         {"x", "y"}},
        {"<PrivilegesList><Other Privileges=\"o\" /></PrivilegesList>", {"keep"}},
        {"", {"keep"}},
    };
    for (const Case& c : cases) {
        LoginSession record;
        record.setPrivilegesList({"keep"});
        // Time is absent from the text below, so this 2.0 has to become 0.0 even though the list
        // and the user may stay.
        record.setTime(2.0);
        PrivilegeUser user;
        user.setUserName("admin");
        user.setPassword("pw");
        record.setLoginUser(user);
        ASSERT_TRUE(readSilent<LoginSessionXml>(std::string("<L SessionId=\"70000\">") + c.list + "</L>", record));
        EXPECT_EQ(record.getPrivilegesList(), c.expected) << c.list;
        // The session id holds 16 bits: 70000 - 65536 = 4464. The read still reports success, so a
        // caller gets no sign that the number was cut.
        EXPECT_EQ(record.getSessionId(), 4464);
        EXPECT_EQ(record.getTime(), 0.0);
        EXPECT_EQ(record.getLoginUser().getUserName(), "admin");  // missing child: kept
    }
    LoginSession record;
    PrivilegeUser user;
    user.setPassword("pw");
    record.setLoginUser(user);
    // Now the child is present, so the user is rebuilt and the old password "pw" is gone although
    // the text does not mention it.
    ASSERT_TRUE(readSilent<LoginSessionXml>("<L><LoginUser UserName=\"u\" /></L>", record));
    EXPECT_EQ(record.getLoginUser().getUserName(), "u");
    EXPECT_EQ(record.getLoginUser().getPassword(), "");
}

TEST(SecurityLoginXmlTest, LoginFailedUserListForm)
{
    // The second user keeps its defaults, to show that a blank record still takes its place in the
    // list.
    std::vector<LoginFailedUser> users(2);
    users[0].setUserName("a");
    const std::string text = writtenList<LoginFailedUserXml>(users, "LoginFailedUserList");
    EXPECT_EQ(text, "<LoginFailedUserList>\n"
                    "\t<LoginFailedUser UserName=\"a\" LoginFailedCount=\"0\" LoginTime=\"0\" />\n"
                    "\t<LoginFailedUser UserName=\"\" LoginFailedCount=\"0\" LoginTime=\"0\" />\n"
                    "</LoginFailedUserList>\n");
    DomainVectorContainer<LoginFailedUser> list;
    // Tags are not compared in the list form: X and Y each become an entry, and Y counts although
    // it has no attributes. The privileges list above is stricter and skips foreign tags.
    ASSERT_TRUE(readAny<LoginFailedUserXml>("<L><X UserName=\"x\" /><Y /></L>", list));
    ASSERT_EQ(list.elements.size(), 2u);
    EXPECT_EQ(list.elements[0].getUserName(), "x");
}

TEST(SecurityLoginXmlTest, Registered)
{
    // The number has to change together with what the register function registers.
    expectFamilyRegistered(registerSecurityLoginXml, 6);
}
