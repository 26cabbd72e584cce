// Network interface, port, multicast and DDNS service records: table rows, the 16-bit
// and 32-bit ports, and the fixed texts of the maker's DDNS records with their limits.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/NetworkServiceRecords.h"

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

using factory_rows::row;

// Checks the row table and port types of the network service records, then the texts that are
// passed and returned as C strings with a byte limit. The limit test runs one sequence over a
// table of fields: empty at first, filled to the limit, refused when too long or null, and cleared
// by an empty text. The sequence depends on its order, since the refusals are judged by whether
// the text stored just before is still there.
TEST(NetworkServiceRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<DevicePort>(111, "DevicePort"),
        row<NetworkCardStatus>(203, "NetworkCardStatus"),
        row<NetworkCardAbility>(202, "NetworkCardAbility"),
        row<NetworkAbility>(199, "NetworkAbility"),
        row<MulticastParam>(197, "MulticastParam"),
        row<AVStreamMulticastAddr>(45, "AVStreamMulticastAddr"),
        row<P2PParam>(423, "P2PParam"),
        row<DDNSProvider>(92, "DDNSProvider"),
        row<VelmorDDNSParam>(5021, "VelmorDDNSParam"),
        row<VelmorDDNSAbility>(5028, "VelmorDDNSAbility"),
    });
    static_assert(std::is_same<decltype(DevicePort().getReservePort4()), uint16_t>::value, "ports are 16 bits");
    static_assert(std::is_same<decltype(MulticastParam().getMulticastPort()), uint16_t>::value, "16 bits");
    static_assert(std::is_same<decltype(AVStreamMulticastAddr().getMulticastPort()), int32_t>::value, "32 bits");
}

TEST(NetworkServiceRecords, FixedTextsTakeAtMostTheirLimit)
{
    // The lambdas capture nothing and so convert to plain function pointers, which lets fields of
    // two classes share one table through BaseDomain. In each entry make must build the same class
    // that set and get cast to, because static_cast does not check it.
    struct Case {
        const char* field;
        std::size_t limit;
        bool (*set)(BaseDomain&, const char*);
        const char* (*get)(const BaseDomain&);
        BaseDomain* (*make)();
    };
    const Case cases[] = {
        {"DDNSDomainName", 64,
         [](BaseDomain& r, const char* t) { return static_cast<VelmorDDNSParam&>(r).setDDNSDomainName(t); },
         [](const BaseDomain& r) { return static_cast<const VelmorDDNSParam&>(r).getDDNSDomainName(); },
         []() -> BaseDomain* { return new VelmorDDNSParam(); }},
        {"NetWorkCardName", 32,
         [](BaseDomain& r, const char* t) { return static_cast<VelmorDDNSParam&>(r).setNetWorkCardName(t); },
         [](const BaseDomain& r) { return static_cast<const VelmorDDNSParam&>(r).getNetWorkCardName(); },
         []() -> BaseDomain* { return new VelmorDDNSParam(); }},
        {"VelmorDDNSHostName", 64,
         [](BaseDomain& r, const char* t) { return static_cast<VelmorDDNSAbility&>(r).setVelmorDDNSHostName(t); },
         [](const BaseDomain& r) { return static_cast<const VelmorDDNSAbility&>(r).getVelmorDDNSHostName(); },
         []() -> BaseDomain* { return new VelmorDDNSAbility(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The record is deleted through a BaseDomain pointer, which relies on the base having a
        // virtual destructor.
        std::unique_ptr<BaseDomain> record(c.make());
        EXPECT_STREQ(c.get(*record), "");

        // The limit does not count the terminating zero: for a limit of 64, a text of 64 letters
        // must be accepted whole.
        const std::string fits(c.limit, 'd');
        EXPECT_TRUE(c.set(*record, fits.c_str()));
        EXPECT_EQ(c.get(*record), fits);

        // One byte over, counted in bytes: a two-byte UTF-8 character at the end does not fit.
        for (const std::string& over : {std::string(c.limit + 1, 'x'), std::string(c.limit - 1, 'x') + "\xc3\xa9"}) {
            // With a limit of 64 the first text has 65 bytes. The second has 63 letters and one
            // two-byte character, so 64 characters but again 65 bytes. Both must be refused with
            // the old text kept, not cut to fit.
            EXPECT_FALSE(c.set(*record, over.c_str()));
            EXPECT_EQ(c.get(*record), fits);
        }
        EXPECT_FALSE(c.set(*record, nullptr));
        EXPECT_EQ(c.get(*record), fits);
        // An empty text is a valid value that clears the field, unlike the null pointer above,
        // which is refused and changes nothing.
        EXPECT_TRUE(c.set(*record, ""));
        EXPECT_STREQ(c.get(*record), "");
    }

    VelmorDDNSParam source;
    source.setDDNSEnableFlag(true);
    // The temporary string dies at the end of this statement, so the later checks pass only if the
    // setter copied the characters and did not keep the pointer.
    source.setDDNSDomainName(std::string(64, 'n').c_str());
    source.setNetWorkCardName("eth0");
    VelmorDDNSParam copy(source);
    EXPECT_TRUE(copy.getDDNSEnableFlag());
    EXPECT_EQ(copy.getDDNSDomainName(), std::string(64, 'n'));
    EXPECT_STREQ(copy.getNetWorkCardName(), "eth0");
    // Both getters return const char*, so this compares addresses and not characters. The texts
    // are equal, and the pointers must still differ.
    EXPECT_NE(copy.getDDNSDomainName(), source.getDDNSDomainName()) << "each record holds its own text";
}
