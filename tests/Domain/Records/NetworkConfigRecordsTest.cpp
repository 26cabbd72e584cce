// Network configuration records: table rows, the provider number a new DDNS record holds,
// and the filter's ranges that exist only inside the filter.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/NetworkConfigRecords.h"

#include <type_traits>

using factory_rows::row;
using factory_rows::unlisted;

// Checks the row table of the network configuration records, then the nested values and lists that
// must survive copying and assignment. Most rows carry just a type, a number and a name, while the
// DDNS row adds a predicate that accepts only a provider id of -1, so a plain zero would not pass.
// IpRangeInfo goes to the separate unlisted check, and the second test meets its number 1912 again
// inside the filter.
TEST(NetworkConfigRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<PPPoEParam>(224, "PPPoEParam"),
        row<MTUParam>(195, "MTUParam"),
        row<NTPParam>(206, "NTPParam"),
        row<DDNSParam>(90, "DDNSParam", [](const DDNSParam& r) { return r.getDDNSProviderId() == -1; }),
        row<UpnpServiceParam>(363, "UpnpServiceParam"),
        row<BonjourServiceParam>(55, "BonjourServiceParam"),
        row<DeviceSecurityParam>(117, "DeviceSecurityParam"),
        row<CommunicationSecurityParam>(82, "CommunicationSecurityParam"),
        row<ProtocolSecurityParam>(233, "ProtocolSecurityParam"),
        row<NetworkPrivilegeInfo>(1913, "NetworkPrivilegeInfo"),
        row<NetworkPrivilegeAbility>(1914, "NetworkPrivilegeAbility"),
    });
    factory_rows::expectUnlisted({unlisted<IpRangeInfo>(1912, "IpRangeInfo")});
}

TEST(NetworkConfigRecords, KindsAndNestedNumbers)
{
    static_assert(std::is_same<decltype(NTPParam().getNTPPort()), uint16_t>::value, "NTPPort is 16 bits");
    NTPParam ntp;
    // 65535 is the top of the 16-bit range and would come back as -1 from a signed field.
    ntp.setNTPPort(65535);
    EXPECT_EQ(ntp.getNTPPort(), 65535);

    DeviceSecurityParam security;
    CommunicationSecurityParam communication;
    communication.setWebMode(2);
    security.setCommunicationSecurityParam(communication);
    // The copy is const, so the checks below can use only const getters and see just what the copy
    // constructor carried over.
    const DeviceSecurityParam copy(security);
    EXPECT_EQ(copy.getDomainType(), 117);
    EXPECT_EQ(copy.getCommunicationSecurityParam().getDomainType(), 82);
    EXPECT_EQ(copy.getCommunicationSecurityParam().getWebMode(), 2);

    IpRangeInfo range;
    range.setBeginIpAddr("10.0.0.1");
    NetworkPrivilegeInfo filter;
    filter.setIPBlackList({range, range, range});
    NetworkPrivilegeInfo shorter;
    shorter.setIPBlackList({range});
    // The filter already holds three ranges and receives a record with one, so a size of 1
    // afterwards proves that the old list was dropped and not extended or partly overwritten.
    filter = shorter;
    EXPECT_EQ(filter.getDomainType(), 1913);
    ASSERT_EQ(filter.getIPBlackList().size(), 1u);
    EXPECT_EQ(filter.getIPBlackList()[0].getDomainType(), 1912);
    EXPECT_EQ(filter.getIPBlackList()[0].getBeginIpAddr(), "10.0.0.1");
}
