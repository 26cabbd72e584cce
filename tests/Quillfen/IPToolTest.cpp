/*
 * Checks which texts count as addresses, how a text becomes an InetAddr, and how interface
 * addresses are enumerated and read back. Most tests first put a fixed adapter table or a scripted
 * resolver in force through a scoped object, then call the tool while that object is alive. Two
 * tests leave the replacements out and go through the machine's own resolver and loopback
 * interface. Enumeration fills a list held by the IPTool, so enumIPList has to run before the
 * count and the entries are read. Output buffers and records start with recognisable old contents,
 * so a refusal can be shown to have changed nothing.
 */
#include "Quillfen/IPTool.h"

#include "platform/NetInterfaces.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

using qf::platform::AddressFamily;
using qf::platform::NetAdapter;
using qf::platform::ResolvedAddress;
using qf::platform::ScopedNameResolver;
using qf::platform::ScopedNetInterfaces;
using qf::platform::StaticNetInterfaces;

namespace {

NetAdapter adapter(const std::string& name, std::vector<std::string> ipv4,
                   std::vector<std::string> ipv6 = {})
{
    NetAdapter a;
    a.name = name;
    a.ipv4 = std::move(ipv4);
    // Sized from the member because the parameter has been moved from by now; two addresses give
    // two equal masks.
    a.ipv4Netmasks.assign(a.ipv4.size(), "255.255.255.0");
    a.ipv6 = std::move(ipv6);
    a.ethernet = true;
    a.up = true;
    return a;
}

// Builds both the starting value and the expected result, so one comparison covers text, port and
// version together. Version 1 goes with IPv4 and 2 with IPv6; 0 serves as a start value that a
// successful call must replace.
InetAddr addr(const std::string& ip, uint16_t port, int32_t version)
{
    InetAddr a;
    a.setIP(ip);
    a.setPORT(port);
    a.setIPProtoVer(version);
    return a;
}

// Reads an entry into a buffer that was filled with a marker, so a write shows.
struct Out {
    char text[IPTool::kEntrySize + 8];
    // The last byte is a terminator from the start, so str() stays inside the array even when the
    // call under test wrote nothing.
    Out() { std::memset(text, 'x', sizeof text); text[sizeof text - 1] = '\0'; }
    // The first byte is enough: even an empty text would replace the marker there with a
    // terminator.
    bool untouched() const { return text[0] == 'x'; }
    std::string str() const { return text; }
};

} // namespace

// ---- address forms ----------------------------------------------------------------

struct FormCase {
    const char* text;
    bool accepted;
    int type; // meaningful when accepted
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class IPToolForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(IPToolForm, CheckIPAddress)
{
    const FormCase& c = GetParam();
    IPTool tool;
    // 77 is neither of the two form numbers, so a refused text that still wrote a type would show.
    // The 0 in the refused cases is never compared.
    int type = 77;
    EXPECT_EQ(c.accepted, tool.checkIPAddress(c.text, type)) << '"' << c.text << '"';
    EXPECT_EQ(c.accepted ? c.type : 77, type) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IPToolForm,
    ::testing::Values(
        // IPv4 form
        FormCase{"192.168.1.10", true, 1}, FormCase{"0.0.0.0", true, 1},
        FormCase{"010.1.1.1", true, 1}, FormCase{"10.0.0.1:8080", true, 1},
        FormCase{"10.0.0.254", true, 1}, FormCase{"255.255.255.254", true, 1},
        FormCase{"10.0.0.1:1", true, 1}, FormCase{"10.0.0.1:65535", true, 1},
        FormCase{"10.0.0.255", false, 0}, FormCase{"10.0.0.1:0", false, 0},
        FormCase{"10.0.0.1:65536", false, 0}, FormCase{"10.0.0.1:", false, 0},
        FormCase{"10.0.0.1:80:90", false, 0}, FormCase{"1.2.3", false, 0},
        FormCase{"1.2.3.4.5", false, 0}, FormCase{"256.1.1.1", false, 0},
        FormCase{"1.260.1.1", false, 0}, FormCase{"1.2.3.1000", false, 0},
        FormCase{"1..3.4", false, 0}, FormCase{"1.2.3.4 ", false, 0},
        FormCase{"1:2.3.4.5", false, 0}, FormCase{"localhost", false, 0},
        // IPv6 form
        FormCase{"fe80::abcd:12", true, 2}, FormCase{"FE80::ABCD", true, 2},
        FormCase{"::", true, 2}, FormCase{"", true, 2},
        FormCase{"1111:2222:3333:4444:5555:6666:7777:8888", true, 2},
        FormCase{"1111:2222:3333:4444:5555:6666:7777:8888:", true, 2},
        FormCase{"1111:2222:3333:4444:5555:6666:7777:8888:9999", false, 0},
        FormCase{"fe80::1", false, 0}, FormCase{"1:2", false, 0},
        FormCase{"12345::", false, 0}, FormCase{"fe80::g0", false, 0},
        FormCase{"::ffff:127.0.0.1", false, 0}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::to_string(info.index); });

TEST(IPTool, CheckIPAddressRefusesNull)
{
    IPTool tool;
    int type = 5;
    EXPECT_FALSE(tool.checkIPAddress(nullptr, type));
    EXPECT_EQ(5, type);
}

// ---- getInetAddr ------------------------------------------------------------------

namespace {
// The resolver is installed as a plain function pointer and can carry no state of its own, so its
// script and its call count live in globals. Only one FakeResolver should be in use at a time.
int g_resolverCalls = 0;
ResolvedAddress g_answer;
bool g_answerOk = false;

bool countingResolver(const char*, ResolvedAddress& out)
{
    // Counted before the outcome is chosen, so failed lookups count too. On failure the output is
    // left as it came.
    ++g_resolverCalls;
    if (g_answerOk)
        out = g_answer;
    return g_answerOk;
}

// Each construction resets the count and the answer, so g_resolverCalls covers the calls made
// since the latest FakeResolver was built.
struct FakeResolver {
    explicit FakeResolver(bool ok, AddressFamily family = AddressFamily::Other, const char* text = "")
        : use(&countingResolver)
    {
        g_resolverCalls = 0;
        g_answerOk = ok;
        g_answer.family = family;
        g_answer.text = text;
    }
    ScopedNameResolver use;
};
} // namespace

TEST(IPTool, GetInetAddrStoresAddressTextsUnchangedAndKeepsThePort)
{
    // This resolver would fail, so a success below can only come from the text's own form.
    FakeResolver resolver(false);
    struct {
        const char* text;
        int version;
    } cases[] = {{"10.0.0.5", 1}, {"10.0.0.1:8080", 1}, {"fe80::abcd:12", 2}};
    for (const auto& c : cases) {
        IPTool tool;
        InetAddr out = addr("old", 30001, 0);
        ASSERT_TRUE(tool.getInetAddr(c.text, out)) << c.text;
        EXPECT_EQ(c.text, out.getIP());
        EXPECT_EQ(c.version, out.getIPProtoVer());
        EXPECT_EQ(30001, out.getPORT());
    }
    EXPECT_EQ(0, g_resolverCalls); // address texts never reach the resolver
}

TEST(IPTool, GetInetAddrResolvesOtherTexts)
{
    IPTool tool;
    {
        FakeResolver resolver(true, AddressFamily::IPv6, "fe80::1");
        InetAddr out = addr("old", 8000, 1);
        ASSERT_TRUE(tool.getInetAddr("camera-7", out));
        EXPECT_EQ(addr("fe80::1", 8000, 2), out);
        EXPECT_EQ(1, g_resolverCalls);
    }
    {
        FakeResolver resolver(true, AddressFamily::IPv4, "127.0.0.9");
        InetAddr out = addr("old", 8000, 0);
        ASSERT_TRUE(tool.getInetAddr("fe80::1", out)); // one-character group: not the IPv6 form
        EXPECT_EQ(addr("127.0.0.9", 8000, 1), out);
    }
    // With false the lookup itself fails; with true it succeeds but its family is neither IPv4 nor
    // IPv6. Both must leave the old record as it was.
    for (bool ok : {false, true}) { // nothing found, or a result of another family
        FakeResolver resolver(ok, AddressFamily::Other, "");
        InetAddr out = addr("old", 8000, 1);
        EXPECT_FALSE(tool.getInetAddr("camera-7", out));
        EXPECT_EQ(addr("old", 8000, 1), out);
    }
    {
        // The resolver would answer here, so the refusals and the count of 0 show that null is
        // turned away before any lookup.
        FakeResolver resolver(true, AddressFamily::IPv4, "127.0.0.9");
        InetAddr out = addr("old", 8000, 1);
        EXPECT_FALSE(tool.getInetAddr(nullptr, out));
        EXPECT_FALSE(tool.getIPbyHostname(nullptr, out));
        EXPECT_EQ(addr("old", 8000, 1), out);
        EXPECT_EQ(0, g_resolverCalls);
    }
}

TEST(IPTool, GetInetAddrThroughTheSystemResolver)
{
    IPTool tool;
    InetAddr out = addr("old", 1234, 0);
    // The fourth group 255 is not the IPv4 form; the resolver gives the same text back.
    ASSERT_TRUE(tool.getInetAddr("127.0.0.255", out));
    EXPECT_EQ(addr("127.0.0.255", 1234, 1), out);

    ASSERT_TRUE(tool.getInetAddr("localhost", out));
    EXPECT_EQ(1234, out.getPORT());
    // The machine's configuration decides which family localhost resolves to, so either loopback
    // address is accepted.
    if (out.getIPProtoVer() == 1) {
        EXPECT_EQ("127.0.0.1", out.getIP());
    } else {
        EXPECT_EQ(addr("::1", 1234, 2), out);
    }
}

// ---- enumeration ------------------------------------------------------------------

TEST(IPTool, EnumeratesIPv4AddressesInOrderAndGivesTheLastAsLocal)
{
    StaticNetInterfaces table({adapter("eth0", {"192.168.1.5"}), adapter("eth1", {"10.0.0.7"})});
    ScopedNetInterfaces use(table);
    IPTool tool;
    ASSERT_TRUE(tool.enumIPList(1));
    ASSERT_EQ(2, tool.getEnumIPNum());
    Out first, second;
    ASSERT_TRUE(tool.getEnumIP(0, first.text));
    ASSERT_TRUE(tool.getEnumIP(1, second.text));
    EXPECT_EQ("192.168.1.5", first.str());
    EXPECT_EQ("10.0.0.7", second.str());

    Out local;
    ASSERT_TRUE(tool.getLocalIP(1, local.text));
    EXPECT_EQ("10.0.0.7", local.str());
}

TEST(IPTool, EnumeratesIPv6AddressesWithoutLoopbackForAnyOtherType)
{
    StaticNetInterfaces table({adapter("lo", {"127.0.0.1"}, {"::1"}),
                               adapter("eth0", {"192.168.1.5"}, {"fe80::20c:29ff:fe12:3456%eth0", "fd00::2"})});
    ScopedNetInterfaces use(table);
    // Any type but 1 selects IPv6. Of the three IPv6 addresses in the table ::1 is dropped, which
    // leaves two.
    for (int type : {0, 2, 6}) {
        IPTool tool;
        ASSERT_TRUE(tool.enumIPList(type));
        ASSERT_EQ(2, tool.getEnumIPNum()) << type;
        Out second;
        ASSERT_TRUE(tool.getEnumIP(1, second.text));
        EXPECT_EQ("fd00::2", second.str());
    }
    IPTool tool;
    Out local;
    ASSERT_TRUE(tool.getLocalIP(2, local.text));
    // Type 2 gives the first entry, whereas type 1 gives the last. The "%eth0" zone suffix is kept
    // in the text.
    EXPECT_EQ("fe80::20c:29ff:fe12:3456%eth0", local.str());
    Out other;
    EXPECT_FALSE(tool.getLocalIP(3, other.text)); // enumerates, then refuses the type
    EXPECT_TRUE(other.untouched());
}

TEST(IPTool, KeepsAtMostThirtyAddressesAndLeavesOutTooLongOnes)
{
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i)
        many.push_back("10.0.1." + std::to_string(i));
    // 48 characters still fit and 49 do not. The one that is too long comes first in the adapter,
    // so finding the other as entry 0 shows that it is skipped without ending the enumeration.
    const std::string longest(48, 'a');
    const std::string tooLong(49, 'b');
    StaticNetInterfaces table({adapter("eth0", many, {tooLong, longest})});
    ScopedNetInterfaces use(table);

    IPTool tool;
    ASSERT_TRUE(tool.enumIPList(1));
    EXPECT_EQ(30, tool.getEnumIPNum());
    Out last;
    ASSERT_TRUE(tool.getEnumIP(29, last.text));
    EXPECT_EQ("10.0.1.29", last.str());

    ASSERT_TRUE(tool.enumIPList(2));
    // The new enumeration replaces the 30 earlier entries instead of adding to them.
    ASSERT_EQ(1, tool.getEnumIPNum());
    Out entry;
    ASSERT_TRUE(tool.getEnumIP(0, entry.text));
    EXPECT_EQ(longest, entry.str());
}

TEST(IPTool, EnumerationFailures)
{
    // One tool serves all three blocks on purpose: each enumeration starts with the list the
    // previous one left, so stale entries would show.
    IPTool tool;
    {
        StaticNetInterfaces table({adapter("eth0", {"10.0.0.7"}, {"fd00::1", "", "fd00::3"})});
        ScopedNetInterfaces use(table);
        ASSERT_TRUE(tool.enumIPList(1));
        ASSERT_EQ(1, tool.getEnumIPNum());
        // An IPv6 address without a text ends the enumeration, keeping what came before.
        EXPECT_FALSE(tool.enumIPList(2));
        ASSERT_EQ(1, tool.getEnumIPNum());
        Out entry;
        ASSERT_TRUE(tool.getEnumIP(0, entry.text));
        EXPECT_EQ("fd00::1", entry.str());
    }
    {
        StaticNetInterfaces broken({adapter("eth0", {"10.0.0.7"})}, false);
        ScopedNetInterfaces use(broken);
        EXPECT_FALSE(tool.enumIPList(1));
        // The entry kept from the previous block is gone: when the interfaces cannot be read, the
        // list ends up empty.
        EXPECT_EQ(0, tool.getEnumIPNum());
        Out local;
        EXPECT_FALSE(tool.getLocalIP(1, local.text));
        EXPECT_TRUE(local.untouched());
    }
    {
        StaticNetInterfaces empty({adapter("eth0", {})});
        ScopedNetInterfaces use(empty);
        Out local;
        EXPECT_TRUE(tool.getLocalIP(1, local.text)); // true even without an address
        EXPECT_TRUE(local.untouched());
        EXPECT_TRUE(tool.getLocalIP(2, local.text));
        EXPECT_TRUE(local.untouched());
    }
}

TEST(IPTool, GetEnumIPRefusesIndexesOutsideTheListAndNullOutput)
{
    StaticNetInterfaces table({adapter("eth0", {"10.0.0.7", "10.0.0.8"})});
    ScopedNetInterfaces use(table);
    IPTool tool;
    Out out;
    EXPECT_FALSE(tool.getEnumIP(0, out.text)); // nothing enumerated yet
    ASSERT_TRUE(tool.enumIPList(1));
    EXPECT_FALSE(tool.getEnumIP(-1, out.text));
    EXPECT_FALSE(tool.getEnumIP(2, out.text));
    EXPECT_TRUE(out.untouched());
    // Index 0 is valid by now, so this refusal is due to the null pointer alone.
    EXPECT_FALSE(tool.getEnumIP(0, nullptr));
}

TEST(IPTool, CopiesCarryTheListAndPlaceholdersWriteNothing)
{
    StaticNetInterfaces table({adapter("eth0", {"10.0.0.7", "10.0.0.8"})});
    ScopedNetInterfaces use(table);
    IPTool source;
    ASSERT_TRUE(source.enumIPList(1));
    IPTool assigned;
    assigned = source;
    const IPTool copied(source);
    // The cast gives both pointers the same type, which the braced list needs. The loop covers
    // assignment and copy construction alike.
    for (const IPTool* tool : {static_cast<const IPTool*>(&assigned), &copied}) {
        ASSERT_EQ(2, tool->getEnumIPNum());
        Out entry;
        ASSERT_TRUE(tool->getEnumIP(1, entry.text));
        EXPECT_EQ("10.0.0.8", entry.str());
    }

    Out out;
    // These four answer true without filling the buffer, so a caller cannot take true as a sign
    // that an address was written.
    EXPECT_TRUE(source.getEthIP(1, out.text));
    EXPECT_TRUE(source.getAdslIP(1, out.text));
    EXPECT_TRUE(source.get3GIP(1, out.text));
    EXPECT_TRUE(source.getMacAddr(out.text));
    EXPECT_TRUE(out.untouched());
}

TEST(IPTool, EnumeratesTheSystemLoopbackAddress)
{
    IPTool tool;
    ASSERT_TRUE(tool.enumIPList(1));
    bool found = false;
    // Searches the whole list because the position of the loopback address depends on the machine.
    // Type 1 keeps loopback, unlike the IPv6 enumeration.
    for (int i = 0; i < tool.getEnumIPNum(); ++i) {
        Out entry;
        ASSERT_TRUE(tool.getEnumIP(i, entry.text));
        found = found || entry.str() == "127.0.0.1";
    }
    EXPECT_TRUE(found);
}
