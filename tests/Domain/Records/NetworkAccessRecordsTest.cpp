// Network and access records: table rows, the nested central-server records held by
// value, lists replaced whole on assignment, and the 16-bit ports.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/NetworkAccessRecords.h"
#include "Domain/Records/RegistrationParams.h"

#include <type_traits>

using factory_rows::row;

// Checks the network and access records in four steps: the row table, the types the port getters
// return, deep copies of a central-server registration, and assignment of lists. The row table
// ties a C++ type to its number and name, and later tests read the same numbers back from nested
// records, so a changed number has to be changed in both places. The copy tests share one pattern:
// fill a source, copy or assign it, alter one side, then check that the other side kept its
// values.
TEST(NetworkAccessRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<NetworkParam>(205, "NetworkParam"),
        row<I3GNetworkParam>(139, "I3GNetworkParam"),
        row<IPFilterParam>(150, "IPFilterParam"),
        row<IPAddrSegment>(147, "IPAddrSegment"),
        row<CommunicationParam>(81, "CommunicationParam"),
        row<DeviceAccessParam>(98, "DeviceAccessParam"),
        row<WebServerInfo>(394, "WebServerInfo"),
        row<BroadcastParam>(56, "BroadcastParam"),
        row<MulticastInfo>(196, "MulticastInfo"),
        row<FTPParam>(134, "FTPParam"),
        row<HeartbeatParam>(135, "HeartbeatParam"),
        row<RegisterParam>(288, "RegisterParam"),
        row<DDNSInfo>(1891, "DDNSInfo"),
        row<CWMPParam>(85, "CWMPParam"),
        row<Viss3XParam>(393, "Viss3XParam"),
        row<AlcatelSIPParam>(28, "AlcatelSIPParam"),
        row<CMSRegisterParam>(75, "CMSRegisterParam"),
        row<CMSRegisterServerParam>(76, "CMSRegisterServerParam"),
        row<CMSExternConfigParam>(71, "CMSExternConfigParam"),
        row<CMSStreamParam>(78, "CMSStreamParam"),
        row<ProtocolConfigAbility>(229, "ProtocolConfigAbility"),
        row<ProtocolType>(234, "ProtocolType"),
        row<ProtocolInfo>(232, "ProtocolInfo"),
        row<ProtocolConfigParam>(230, "ProtocolConfigParam"),
        row<ProtocolConfigParamItem>(231, "ProtocolConfigParamItem"),
        row<ProtocolTypeInfo>(235, "ProtocolTypeInfo"),
    });
}

TEST(NetworkAccessRecords, PortsAreSixteenBitsAndIntervalsThirtyTwo)
{
    // decltype does not evaluate the call, so no record is built here. A getter whose return type
    // changes stops the build instead of failing at run time.
    static_assert(std::is_same<decltype(BroadcastParam().getBroadcastPort()), uint16_t>::value, "");
    static_assert(std::is_same<decltype(MulticastInfo().getControlPort()), uint16_t>::value, "");
    static_assert(std::is_same<decltype(FTPParam().getFTPServerPort()), uint16_t>::value, "");
    static_assert(std::is_same<decltype(RegisterParam().getRegisterServerPort()), uint16_t>::value, "");
    static_assert(std::is_same<decltype(CMSRegisterServerParam().getRegisterSrvPort4()), uint16_t>::value, "");
    // The platform and management ports are 32-bit numbers.
    static_assert(std::is_same<decltype(CWMPParam().getACSPort()), int32_t>::value, "");
    static_assert(std::is_same<decltype(Viss3XParam().getHttpServerPort()), int32_t>::value, "");
    static_assert(std::is_same<decltype(AlcatelSIPParam().getServPort()), int32_t>::value, "");
    static_assert(std::is_same<decltype(WebServerInfo().getWebServerPort()), int32_t>::value, "");
    // The const reference is part of the check, because decltype of a call keeps it: a getter
    // returning the string by value would not compile here.
    static_assert(std::is_same<decltype(ProtocolTypeInfo().getProtocolId()), const std::string&>::value,
                  "the protocol's identifier is a text");

    const NetworkParam card;
    EXPECT_FALSE(card.getAutoGetIpFlag());
    EXPECT_FALSE(card.getAutoGetDNSFlag());
    // The bitwise OR is 0 only when the three numbers are all 0, so one line covers them, though a
    // failure does not say which one was set.
    EXPECT_EQ(card.getNetworkCardId() | card.getWorkingType() | card.getIPProtoVer(), 0);
    EXPECT_TRUE(card.getLocalIp().empty() && card.getDhcpIp().empty() && card.getSpareDNSIp().empty());

    BroadcastParam broadcast;
    // 65535 is the largest value of uint16_t. A signed 16-bit field would give it back as -1, so
    // the copy below also proves the range.
    broadcast.setBroadcastPort(65535);
    EXPECT_EQ(BroadcastParam(broadcast).getBroadcastPort(), 65535);
}

TEST(NetworkAccessRecords, CentralServerRegistrationCopiesEveryNestedRecord)
{
    const CMSRegisterParam fresh;
    // Nothing has been set yet, so these numbers come from default construction alone: the nested
    // records exist, with their own type numbers, before a setter is called.
    EXPECT_EQ(fresh.getDomainType(), 75);
    EXPECT_EQ(fresh.getCMSDeviceRegisterInfoParam().getDomainType(), 70);
    EXPECT_EQ(fresh.getCMSExternConfigParam().getDomainType(), 71);
    EXPECT_EQ(fresh.getCMSRegisterServerParam().getDomainType(), 76);
    EXPECT_TRUE(fresh.getCMSCameraRegisterInfoParamList().empty());

    CMSRegisterParam source;
    CMSDeviceRegisterInfoParam device;
    device.setDeviceRegisterID("dev-1");
    source.setCMSDeviceRegisterInfoParam(device);
    CMSRegisterServerParam servers;
    servers.setRegisterSrvIP2("127.0.0.2");
    servers.setRegisterSrvPort2(7000);
    source.setCMSRegisterServerParam(servers);
    CMSCameraRegisterInfoParam camera;
    // Channel 3 differs from a zero default, so finding it in the copy shows that the list
    // element's content was copied and not just the element count.
    camera.setChannelId(3);
    source.setCMSCameraRegisterInfoParamList({camera});

    CMSRegisterParam copy(source);
    // The source is changed only after the copy is made. The copy must still say dev-1 and hold
    // one camera although the source now says changed and holds none, which fails if the two share
    // nested data.
    device.setDeviceRegisterID("changed");
    source.setCMSDeviceRegisterInfoParam(device);
    source.setCMSCameraRegisterInfoParamList({});
    EXPECT_EQ(copy.getDomainType(), 75);
    EXPECT_EQ(copy.getCMSDeviceRegisterInfoParam().getDeviceRegisterID(), "dev-1");
    EXPECT_EQ(copy.getCMSRegisterServerParam().getRegisterSrvIP2(), "127.0.0.2");
    EXPECT_EQ(copy.getCMSRegisterServerParam().getRegisterSrvPort2(), 7000);
    // ASSERT ends the test here if the list is empty, because reading element 0 of an empty vector
    // is undefined behaviour.
    ASSERT_EQ(copy.getCMSCameraRegisterInfoParamList().size(), 1u);
    EXPECT_EQ(copy.getCMSCameraRegisterInfoParamList()[0].getDomainType(), 69);
    EXPECT_EQ(copy.getCMSCameraRegisterInfoParamList()[0].getChannelId(), 3);
}

TEST(NetworkAccessRecords, ListsAreReplacedWholeAndCopiedDeep)
{
    std::vector<IPAddrSegment> ranges(3);
    // Only the last of the three ranges gets an address, so finding it at index 2 later shows that
    // the elements arrived complete and in order.
    ranges[2].setBeginIP("10.0.2.1");
    IPFilterParam three;
    three.setIPAddrList(ranges);
    IPFilterParam five;
    // The target starts longer than the source and with its flag on, so the assignment has to
    // shrink the list from 5 to 3 and turn the flag back off. Merging element by element would
    // leave 5 ranges.
    five.setIPAddrList(std::vector<IPAddrSegment>(5));
    five.setEnableFlag(true);
    five = three;
    EXPECT_EQ(five.getDomainType(), 150);
    EXPECT_FALSE(five.getEnableFlag());
    ASSERT_EQ(five.getIPAddrList().size(), 3u);
    EXPECT_EQ(five.getIPAddrList()[2].getBeginIP(), "10.0.2.1");

    ProtocolInfo version;
    version.setProtocolVersion("1.0");
    ProtocolType protocol;
    protocol.setProtocolInfoList({version, version});
    ProtocolConfigAbility ability;
    ability.setProtocolTypeList({protocol});
    ProtocolConfigAbility changed(ability);
    // Elements are taken out as local copies, edited, and set back one level at a time: versions
    // into edited, then edited into changed. Skipping either setter would leave changed at 1.0.
    ProtocolType edited = changed.getProtocolTypeList()[0];
    std::vector<ProtocolInfo> versions = edited.getProtocolInfoList();
    versions[1].setProtocolVersion("2.0");
    edited.setProtocolInfoList(versions);
    changed.setProtocolTypeList({edited});
    // The edit was made two lists deep in the copy, so the original ability still reads 1.0 at the
    // same position only if both list levels were copied.
    EXPECT_EQ(ability.getProtocolTypeList()[0].getProtocolInfoList()[1].getProtocolVersion(), "1.0");
    EXPECT_EQ(changed.getProtocolTypeList()[0].getProtocolInfoList()[1].getProtocolVersion(), "2.0");

    // The field of ProtocolConfigParam bears the record's own name and holds the item.
    ProtocolConfigParam inUse;
    EXPECT_EQ(inUse.getDomainType(), 230);
    // 231 rather than 230 shows that the getter returns the nested item and not a record of the
    // outer type.
    EXPECT_EQ(inUse.getProtocolConfigParam().getDomainType(), 231);
}
