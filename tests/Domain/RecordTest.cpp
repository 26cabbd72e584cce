/*
 * Checks the plain records in memory, with no XML involved: the common base, the address record,
 * the list template and two device records. A record reports a type number fixed by its class, and
 * a list reports 99999 for itself plus the number of its element type. The base compares only type
 * numbers, while InetAddr compares its fields as well. The last test follows how DeviceInfoEx
 * builds its connect address from the device address and the router settings. Each test builds its
 * own objects, so they can run in any order.
 */
#include "Domain/InetAddr.h"

#include <gtest/gtest.h>

#include <memory>

TEST(BaseDomainTest, DefaultAndCopyCarryNumberZero)
{
    BaseDomain a;
    BaseDomain b(a);
    EXPECT_EQ(a.getDomainType(), 0);
    EXPECT_EQ(b.getDomainType(), 0);
}

// The casts select the comparison of the base class, which ignores fields, so two addresses with
// different IPs are equal. The two lists are equal too, although their elements are 144 and 0,
// because both lists report 99999.
TEST(BaseDomainTest, EqualityComparesTypeNumbersOnly)
{
    InetAddr a;
    InetAddr b;
    b.setIP("10.0.0.1");
    EXPECT_TRUE(static_cast<const BaseDomain&>(a) == static_cast<const BaseDomain&>(b));
    EXPECT_FALSE(static_cast<const BaseDomain&>(a) == BaseDomain());
    DomainVectorContainer<InetAddr> l1;
    DomainVectorContainer<BaseDomain> l2;
    EXPECT_TRUE(static_cast<const BaseDomain&>(l1) == static_cast<const BaseDomain&>(l2));
}

TEST(InetAddrTest, DefaultsAndAccessors)
{
    InetAddr a;
    EXPECT_EQ(a.getDomainType(), 144);
    EXPECT_EQ(a.getIP(), "");
    EXPECT_EQ(a.getPORT(), 0);
    EXPECT_EQ(a.getIPProtoVer(), 0);
    a.setIP("192.168.1.10");
    a.setPORT(65535);
    a.setIPProtoVer(1);
    EXPECT_EQ(a.getIP(), "192.168.1.10");
    EXPECT_EQ(a.getPORT(), 65535);
    EXPECT_EQ(a.getIPProtoVer(), 1);
}

// Equality is exact: even the letter case of the host name counts.
TEST(InetAddrTest, EqualityFieldByField)
{
    InetAddr a;
    a.setIP("cam.local");
    a.setPORT(30001);
    a.setIPProtoVer(1);
    InetAddr copy(a);
    EXPECT_TRUE(copy == a);

    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(InetAddr&);
    };
    const Case cases[] = {
        {"letter case of IP", [](InetAddr& r) { r.setIP("Cam.local"); }},
        {"PORT", [](InetAddr& r) { r.setPORT(30002); }},
        {"IPProtoVer", [](InetAddr& r) { r.setIPProtoVer(2); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a new copy, so exactly one field differs and a failure points to
        // that field.
        InetAddr b(a);
        c.change(b);
        EXPECT_FALSE(b == a) << c.what;
        EXPECT_TRUE(b != a) << c.what;
    }
}

// The element type comes from the template argument, not from a first element, so a list with no
// items can still answer 144.
TEST(ListRecordTest, EmptyListsAnswerTheirElementType)
{
    DomainVectorContainer<BaseDomain> base;
    EXPECT_EQ(base.getDomainType(), 99999);
    EXPECT_EQ(base.getElementType(), 0);

    DomainVectorContainer<InetAddr> byDefault;
    // The braces are needed: with round brackets this line would declare a function instead of a
    // list.
    DomainVectorContainer<InetAddr> fromEmpty{std::vector<InetAddr>()};
    for (const DomainVectorContainer<InetAddr>* l : {&byDefault, &fromEmpty}) {
        EXPECT_EQ(l->getDomainType(), 99999);
        EXPECT_EQ(l->getElementType(), 144);
        EXPECT_TRUE(l->elements.empty());
    }
}

TEST(ListRecordTest, BuiltFromVectorCopiesElementsInOrder)
{
    std::vector<InetAddr> v(3);
    v[0].setPORT(1);
    v[1].setPORT(2);
    v[2].setPORT(3);
    DomainVectorContainer<InetAddr> list(v);
    ASSERT_EQ(list.elements.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.elements[i].getPORT(), i + 1);
        EXPECT_EQ(list.elements[i].getDomainType(), 144);
    }
}

// The list is deleted through a BaseDomain pointer, which is valid only while the base destructor
// is virtual. Without it the vector inside would not be destroyed properly.
TEST(ListRecordTest, DestroyedThroughBasePointer)
{
    std::unique_ptr<BaseDomain> p(new DomainVectorContainer<InetAddr>(std::vector<InetAddr>(2)));
    EXPECT_EQ(p->getDomainType(), 99999);
    p.reset();
}

#include "Domain/DeviceBaseInfo.h"
#include "Domain/DeviceInfoEx.h"

// Assignment has to carry the nested version and the channel list along with the plain fields, and
// the type number stays 100.
TEST(CoreRecordTest, TypeNumbersAndAssignment)
{
    DeviceBaseInfo d;
    EXPECT_EQ(d.getDomainType(), 100);
    EXPECT_EQ(d.getVersion().getDomainType(), 368);
    d.setDeviceId("x");
    d.setChannelInfoList(std::vector<ChannelInfo>(2));
    Version v;
    v.setHardwareVer("h");
    d.setVersion(v);
    DeviceBaseInfo e;
    e = d;
    EXPECT_EQ(e.getDomainType(), 100);
    EXPECT_EQ(e.getDeviceId(), "x");
    EXPECT_EQ(e.getChannelInfoList().size(), 2u);
    EXPECT_EQ(e.getVersion().getHardwareVer(), "h");
    EXPECT_EQ(DeviceInfoEx().getDeviceAddr().getDomainType(), 144);
}

TEST(CoreRecordTest, ConnectAddress)
{
    DeviceInfoEx d;
    InetAddr device;
    device.setIP("192.168.1.10");
    device.setPORT(30001);
    device.setIPProtoVer(1);
    d.setDeviceAddr(device);
    InetAddr a = d.getConnectAddr();
    EXPECT_EQ(a.getIP(), "192.168.1.10");
    EXPECT_EQ(a.getPORT(), 30001);
    EXPECT_EQ(a.getIPProtoVer(), 1);

    d.setRouterMappingEnableFlag(true);
    d.setRouterAddr("10.0.0.1");
    d.setRouterMappingControlPort(8000);
    a = d.getConnectAddr();
    EXPECT_EQ(a.getIP(), "10.0.0.1");
    EXPECT_EQ(a.getPORT(), 8000);
    EXPECT_EQ(a.getIPProtoVer(), 1);

    // The version always comes from DeviceAddr, even where the text is IPv4.
    device.setIPProtoVer(0);
    d.setDeviceAddr(device);
    EXPECT_EQ(d.getConnectAddr().getIPProtoVer(), 0);
    d.setRouterMappingEnableFlag(false);
    EXPECT_EQ(d.getConnectAddr().getIPProtoVer(), 0);

    // Mapping is off at this point, so the IPv6 text is passed through as it was set, without
    // added brackets.
    device.setIP("::1");
    device.setIPProtoVer(2);
    d.setDeviceAddr(device);
    EXPECT_EQ(d.getConnectAddr().getIP(), "::1");
}
