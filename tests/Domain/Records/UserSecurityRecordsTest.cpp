// User and security records: table rows, the password level a new policy asks for, the
// nested port set and user kept with their own numbers, and items copied deep.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/UserSecurityRecords.h"

#include <type_traits>

using factory_rows::row;

// Ties the user and security records to their numbers and names, then checks default values,
// nested records and list copies. The password level appears twice, as a row's predicate and on a
// directly constructed policy, because it starts at 1 while the policy's other numbers start at 0.
TEST(UserSecurityRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<UserDefineParamItem>(366, "UserDefineParamItem"),
        row<UserDefineParam>(365, "UserDefineParam"),
        row<PrivilegeModule>(227, "PrivilegeModule"),
        row<SecurityParam>(311, "SecurityParam", [](const SecurityParam& r) { return r.getPasswordLevel() == 1; }),
        row<ServerParameter>(314, "ServerParameter"),
        row<LoginSession>(170, "LoginSession"),
        row<LoginFailedUser>(167, "LoginFailedUser"),
    });
}

TEST(UserSecurityRecords, DefaultPolicyAndNestedRecords)
{
    const SecurityParam policy;
    EXPECT_EQ(policy.getPasswordLevel(), 1);
    EXPECT_FALSE(policy.getCommunicationEncryptFlag() || policy.getAccountsLockEnableFlag());
    // The bitwise OR of several numbers is 0 only when every one of them is 0, so one comparison
    // covers all seven. A failure does not tell which of them was set.
    EXPECT_EQ(policy.getLoginMode() | policy.getWebMode() | policy.getAccountsLockTime() |
                  policy.getAccountsUnlockTime() | policy.getMaxSeriesLoginErrorCount() |
                  policy.getPasswordVerifyMode() | policy.getPasswordLeastLength(),
              0);

    static_assert(std::is_same<decltype(LoginSession().getSessionId()), uint16_t>::value, "16 bits");
    static_assert(std::is_same<decltype(LoginSession().getTime()), double>::value, "a double");
    static_assert(std::is_same<decltype(ServerParameter().getAlarmCenterPort()), uint16_t>::value, "16 bits");

    const ServerParameter server;
    EXPECT_EQ(server.getDevicePort().getDomainType(), 111);

    PrivilegeUser user;
    user.setUserName("operator");
    LoginSession session;
    // 65535 is the top of the 16-bit range; a signed field of that width would return -1.
    session.setSessionId(65535);
    session.setPrivilegesList({"Preview", "Playback"});
    session.setTime(12.5);
    session.setLoginUser(user);
    LoginSession target;
    EXPECT_EQ(target.getLoginUser().getDomainType(), 228);
    target = session;
    // The reference makes source and target the same object. An assignment that cleared its list
    // before reading the source would lose both privileges here.
    const LoginSession& same = target;
    target = same;   // assignment to itself changes nothing
    EXPECT_EQ(target.getDomainType(), 170);
    EXPECT_EQ(target.getSessionId(), 65535);
    EXPECT_EQ(target.getPrivilegesList(), (std::vector<std::string>{"Preview", "Playback"}));
    EXPECT_EQ(target.getTime(), 12.5);
    EXPECT_EQ(target.getLoginUser().getUserName(), "operator");
    EXPECT_EQ(target.getLoginUser().getDomainType(), 228);
}

TEST(UserSecurityRecords, ParameterItemsAreCopiedDeep)
{
    std::vector<UserDefineParamItem> items(3);
    items[1].setParamItemValue("source");
    UserDefineParam param;
    param.setParamItemList(items);
    UserDefineParam copy(param);
    // The local items change after both records were filled. Only the copy receives the new list,
    // so the first record must still say "source".
    items[1].setParamItemValue("copy");
    copy.setParamItemList(items);
    EXPECT_EQ(param.getParamItemList()[1].getParamItemValue(), "source");
    EXPECT_EQ(copy.getParamItemList()[1].getDomainType(), 366);
}
