/*
 * Checks the adapter list and the first-address lookup, first against the running system and then
 * with a replacement put in. A scoped object installs the replacement, netInterfaces() and
 * resolveFirstAddress() then answer from it, and the end of the scope brings the former source
 * back. The system cases need a host with a loopback interface named "lo" and a resolver that
 * knows "localhost".
 */
#include "platform/NetInterfaces.h"

#include <gtest/gtest.h>

#include <algorithm>

using qf::platform::AddressFamily;
using qf::platform::NetAdapter;
using qf::platform::ResolvedAddress;
using qf::platform::ScopedNameResolver;
using qf::platform::ScopedNetInterfaces;
using qf::platform::StaticNetInterfaces;
using qf::platform::netInterfaces;
using qf::platform::resolveFirstAddress;
using qf::platform::systemResolveFirstAddress;

namespace {

// The result points into `adapters`, so it holds only while that vector is unchanged; null when no
// entry has the name.
const NetAdapter* findAdapter(const std::vector<NetAdapter>& adapters, const std::string& name)
{
    auto it = std::find_if(adapters.begin(), adapters.end(),
                           [&](const NetAdapter& a) { return a.name == name; });
    return it == adapters.end() ? nullptr : &*it;
}

} // namespace

TEST(NetInterfaces, SystemListHoldsTheLoopbackInterfaceOnce)
{
    std::vector<NetAdapter> adapters(1); // replaced, not appended to
    ASSERT_TRUE(qf::platform::SystemNetInterfaces().listAdapters(adapters));
    EXPECT_EQ(1, std::count_if(adapters.begin(), adapters.end(),
                               [](const NetAdapter& a) { return a.name == "lo"; }));
    const NetAdapter* lo = findAdapter(adapters, "lo");
    ASSERT_NE(nullptr, lo);
    EXPECT_TRUE(lo->loopback);
    EXPECT_FALSE(lo->ethernet);
    EXPECT_TRUE(lo->up);
    EXPECT_NE(0u, lo->index);
    ASSERT_FALSE(lo->ipv4.empty());
    EXPECT_EQ("127.0.0.1", lo->ipv4.front());
    // Address and netmask are paired by index, so the sizes must agree before front() is read from
    // the second list.
    ASSERT_EQ(lo->ipv4.size(), lo->ipv4Netmasks.size());
    EXPECT_EQ("255.0.0.0", lo->ipv4Netmasks.front());
    for (const NetAdapter& adapter : adapters) {
        EXPECT_EQ(adapter.ipv4.size(), adapter.ipv4Netmasks.size()) << adapter.name;
        if (adapter.ethernet) {
            EXPECT_EQ(17u, adapter.mac.size()) << adapter.name; // "AA:BB:CC:DD:EE:FF"
        }
    }
}

TEST(NetInterfaces, InjectedTableReplacesTheSystemListAndIsRestored)
{
    const qf::platform::INetInterfaces* system = &netInterfaces();
    StaticNetInterfaces table({qf::platform::loopbackAdapter()});
    {
        ScopedNetInterfaces use(table);
        EXPECT_EQ(&table, &netInterfaces());
        std::vector<NetAdapter> adapters;
        ASSERT_TRUE(netInterfaces().listAdapters(adapters));
        ASSERT_EQ(1u, adapters.size());
        const NetAdapter& lo = adapters[0];
        EXPECT_EQ("lo", lo.name);
        EXPECT_TRUE(lo.ethernet);
        EXPECT_TRUE(lo.loopback);
        EXPECT_TRUE(lo.up);
        EXPECT_EQ(std::vector<std::string>{"127.0.0.1"}, lo.ipv4);
        EXPECT_EQ(std::vector<std::string>{"255.0.0.0"}, lo.ipv4Netmasks);
        EXPECT_TRUE(lo.ipv6.empty());

        // `adapters` still holds the entry listed above, so finding it empty shows that a failing
        // call clears its output. The scopes nest and end in reverse order, which lets the system
        // list come back after both.
        StaticNetInterfaces broken({qf::platform::loopbackAdapter()}, false);
        ScopedNetInterfaces useBroken(broken);
        EXPECT_FALSE(netInterfaces().listAdapters(adapters));
        EXPECT_TRUE(adapters.empty());
    }
    EXPECT_EQ(system, &netInterfaces());
}

TEST(NameResolver, SystemResolverGivesTheFirstLoopbackResult)
{
    ResolvedAddress out;
    ASSERT_TRUE(systemResolveFirstAddress("127.0.0.1", out));
    EXPECT_EQ(AddressFamily::IPv4, out.family);
    EXPECT_EQ("127.0.0.1", out.text);

    ResolvedAddress local;
    ASSERT_TRUE(systemResolveFirstAddress("localhost", local));
    // The host's configuration decides which family comes first for "localhost".
    if (local.family == AddressFamily::IPv4) {
        EXPECT_EQ("127.0.0.1", local.text);
    } else {
        EXPECT_EQ("::1", local.text);
    }

    // Unlike a failed listAdapters, a failed lookup leaves the output's text as it was.
    ResolvedAddress untouched;
    untouched.text = "keep";
    EXPECT_FALSE(systemResolveFirstAddress(nullptr, untouched));
    EXPECT_EQ("keep", untouched.text);
}

namespace {
bool fakeResolver(const char*, ResolvedAddress& out)
{
    out.family = AddressFamily::IPv6;
    out.text = "fe80::1";
    return true;
}
} // namespace

TEST(NameResolver, ReplacedResolverIsCalledAndRestored)
{
    ResolvedAddress out;
    {
        ScopedNameResolver use(&fakeResolver);
        ASSERT_TRUE(resolveFirstAddress("127.0.0.1", out));
        EXPECT_EQ(AddressFamily::IPv6, out.family);
        EXPECT_EQ("fe80::1", out.text);
    }
    ASSERT_TRUE(resolveFirstAddress("127.0.0.1", out));
    EXPECT_EQ(AddressFamily::IPv4, out.family);
    EXPECT_EQ("127.0.0.1", out.text);
}
