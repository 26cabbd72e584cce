// User and privilege records: table rows, the text list of a privilege group and the
// account nested in a password change.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/UserPrivilegeRecords.h"

#include <type_traits>

using factory_rows::row;

// Ties the user and privilege records to their numbers and names, fixes two field types at compile
// time, and checks that an account put into a password change arrives in a copy of it.
TEST(UserPrivilegeRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<PrivilegeUser>(228, "PrivilegeUser"),
        row<PrivilegeGroup>(226, "PrivilegeGroup"),
        row<User>(364, "User"),
        row<SystemUser>(348, "SystemUser"),
        row<SystemUserParam>(349, "SystemUserParam"),
    });
}

TEST(UserPrivilegeRecords, KindsAndNestedAccount)
{
    static_assert(std::is_same<decltype(User().getPort()), uint16_t>::value, "Port is 16 bits");
    static_assert(std::is_same<decltype(PrivilegeGroup().getPrivilegeList()), const std::vector<std::string>&>::value,
                  "privileges are plain texts");

    SystemUser account;
    account.setUserName("admin");
    SystemUserParam change;
    change.setSystemUser(account);
    change.setNewPassword("new");
    const SystemUserParam copy(change);
    // The nested account must still answer with its own number, 348, and not with 349 of the
    // record around it.
    EXPECT_EQ(copy.getSystemUser().getDomainType(), 348);
    EXPECT_EQ(copy.getSystemUser().getUserName(), "admin");
    EXPECT_EQ(copy.getNewPassword(), "new");
}
