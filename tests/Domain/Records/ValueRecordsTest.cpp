// Single-value and attribute list records: table rows, the integer record made with its
// value, and the attribute set ordered by name.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/ValueRecords.h"

#include <memory>
#include <type_traits>
#include <utility>

using factory_rows::row;
using factory_rows::unlisted;

// Ties the single-value records to their numbers and names, then checks how the integer record is
// constructed and how the attribute set orders and replaces its entries. VLAttributeList is
// expected to be unlisted, so its test constructs it directly.
TEST(ValueRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<ChannelId>(806, "ChannelId"),
        row<NetId>(807, "NetId"),
        row<LanguageId>(1072, "LanguageId"),
        row<TimeOut>(1131, "TimeOut"),
        row<VLInterger>(5035, "VLInterger", [](const VLInterger& r) { return r.getValue() == 0; }),
        row<DeviceName>(817, "DeviceName"),
        row<DeviceId>(1069, "DeviceId"),
        row<VLString>(332, "VLString"),
        row<VLBool>(5034, "VLBool"),
    });
    factory_rows::expectUnlisted({unlisted<VLAttributeList>(5002, "VLAttributeList")});
    static_assert(std::is_same<decltype(DeviceId().getId()), const std::string&>::value, "a device's id is a text");
}

TEST(ValueRecords, IntegerRecordIsMadeWithItsValue)
{
    const VLInterger seven(7);
    EXPECT_EQ(seven.getDomainType(), 5035);
    EXPECT_EQ(seven.getValue(), 7);
    VLInterger copy(seven);
    EXPECT_EQ(copy.getValue(), 7);
    copy = VLInterger(-3);
    EXPECT_EQ(copy.getValue(), -3);
    EXPECT_EQ(copy.getDomainType(), 5035);
    EXPECT_EQ(VLInterger().getValue(), 0);
    // is_convertible asks for an implicit conversion. It must be false although VLInterger(7)
    // compiles, so a bare number passed where a record is wanted is a compile error.
    static_assert(!std::is_convertible<int32_t, VLInterger>::value, "a number is not silently a record");
}

TEST(ValueRecords, AttributeSetIsOrderedByNameAndReplacedWhole)
{
    VLAttributeList attributes;
    attributes.setAttributeSequenceName("alarm");
    DomainTextMap entries;
    // The names go in as b, a, c, so a sorted result cannot come from insertion order.
    for (const char* name : {"b", "a", "c"})
        entries[name] = std::string("value of ") + name;
    entries["B"] = "upper case sorts first";
    // std::string compares characters as unsigned, so the first byte 0xC3 counts as 195 and
    // follows 'c' at 99. Compared as signed it would be -61 and come first.
    entries["\xc3\xa9"] = "a UTF-8 name sorts by its bytes, after every ASCII one";
    attributes.setAttributeSequence(entries);

    std::vector<std::string> order;
    for (const auto& entry : attributes.getAttributeSequence())
        order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "a", "b", "c", "\xc3\xa9"}));

    VLAttributeList shorter;
    shorter.setAttributeSequence({{"z", "1"}});
    // The target holds five entries and the name "alarm". Merging would leave six entries, and
    // copying the entries alone would leave the old name.
    attributes = shorter;
    EXPECT_EQ(attributes.getAttributeSequence(), (DomainTextMap{{"z", "1"}}));
    EXPECT_EQ(attributes.getAttributeSequenceName(), "");
    EXPECT_EQ(attributes.getDomainType(), 5002);
}
