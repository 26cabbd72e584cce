// Central-server registration records: their table rows, the 16-bit server port, and the
// server list taken whole on assignment.

#include "Domain/Records/CmsRegistrationRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <type_traits>

using factory_rows::row;

TEST(CmsRegistrationRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<CMSRegisterInfoParam>(74, "CMSRegisterInfoParam"),
        row<CMSRegisterServerParamV2>(77, "CMSRegisterServerParamV2"),
        row<CMSDeviceRegisterInfoParam>(70, "CMSDeviceRegisterInfoParam"),
        row<CMSCameraRegisterInfoParam>(69, "CMSCameraRegisterInfoParam"),
        row<CMSExternConfigParamV2>(72, "CMSExternConfigParamV2"),
        row<CMSProtocolParam>(73, "CMSProtocolParam"),
    });
}

TEST(CmsRegistrationRecords, ServerListKeepsTheSourceServers)
{
    // Checked at compile time on the exact return type, so widening the getter to a 32-bit number
    // breaks the build even though 65535 would still compare equal below.
    static_assert(std::is_same<decltype(CMSRegisterServerParamV2().getRegisterSrvPort()), uint16_t>::value,
                  "RegisterSrvPort is 16 bits");
    CMSRegisterServerParamV2 server;
    server.setRegisterSrvIP("192.168.0.9");
    server.setRegisterSrvPort(65535);
    CMSRegisterInfoParam target;
    // The target starts with three servers and the source has one. A size of 1 after the
    // assignment shows that the list is replaced: appending would give 4, and overwriting entry by
    // entry would leave 3.
    target.setCMSRegisterServerParam({server, server, server});
    CMSRegisterInfoParam source;
    source.setCMSRegisterServerParam({server});
    target = source;
    // ASSERT stops the test on a wrong size, before entry 0 is read from a list that might be
    // empty.
    ASSERT_EQ(target.getCMSRegisterServerParam().size(), 1u);
    EXPECT_EQ(target.getCMSRegisterServerParam()[0].getDomainType(), 77);
    EXPECT_EQ(target.getCMSRegisterServerParam()[0].getRegisterSrvPort(), 65535);
    EXPECT_EQ(target.getDomainType(), 74);
}
