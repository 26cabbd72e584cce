/*
 * Checks the type table and the factories built on it. Each row ties a type number to an element
 * name, a class name and a list name; DomainRegistry holds the functions that make the record and
 * its list, and DomainXmlFactory gives the mapper for a number. The table tests compare the rows
 * with rules and exceptions written out here, and the factory tests then look up names and numbers
 * and examine the objects made. Objects come back as raw pointers owned by the caller, hence the
 * unique_ptr around them.
 */
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainXmlFactory.h"
#include "DomainXml/CoreDomainXml.h"

#include <gtest/gtest.h>

#include "DomainXml/MapperTestKit.h"

#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace {

// Copies the table into a vector, so the tests can use range loops and size() in place of a
// pointer and a count.
std::vector<DomainTypeRow> rows()
{
    std::size_t count = 0;
    const DomainTypeRow* data = domainTypeRows(count);
    return std::vector<DomainTypeRow>(data, data + count);
}

// The eight names that stand for two numbers: the lower makes the record.
const std::map<int, int> kSharedHigherToLower = {{1107, 143}, {1015, 282}, {802, 409}, {816, 410},
                                                 {804, 411},  {811, 413},  {805, 414}, {5079, 1106}};

// Wraps the general entry point, which knows list names as well as single names;
// createSingleDomain and createDomainList each take one kind.
std::unique_ptr<BaseDomain> make(const std::string& name)
{
    return std::unique_ptr<BaseDomain>(DomainFactory::createDomain(name));
}

} // namespace

TEST(DomainTypeTableTest, RowCountsAndRanges)
{
    const std::vector<DomainTypeRow> table = rows();
    // The tests below rest on this size; a row added to the table needs this number, the range
    // counts and perhaps the exception lists changed with it.
    ASSERT_EQ(table.size(), 588u);
    struct Range {
        int low;
        int high;
        std::size_t count;
    };
    // The ranges do not overlap and their counts add up to 588. A range need not be full: 2001 to
    // 2046 spans 46 numbers but has 30 rows.
    const Range ranges[] = {{0, 0, 1},       {1, 404, 324},     {406, 423, 16},   {801, 823, 17},
                            {1001, 1131, 106}, {1800, 1914, 16}, {2001, 2046, 30}, {4500, 4510, 11},
                            {5001, 5100, 67}};
    std::size_t total = 0;
    for (const Range& r : ranges) {
        std::size_t n = 0;
        for (const DomainTypeRow& row : table)
            n += row.number >= r.low && row.number <= r.high;
        EXPECT_EQ(n, r.count) << r.low << ".." << r.high;
        total += n;
    }
    // Together with the table size this shows that no row lies outside the ranges.
    EXPECT_EQ(total, 588u);
    // Comparing neighbours is enough: if each number is strictly below the next, none can occur
    // twice anywhere.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].number, table[i].number) << "numbers ascend and are distinct";
}

TEST(DomainTypeTableTest, NamesAndClasses)
{
    const std::vector<DomainTypeRow> table = rows();
    std::map<std::string, std::vector<int>> byName;
    std::set<std::string> folded;
    std::set<std::string> classes;
    for (const DomainTypeRow& row : table) {
        const std::string name = row.elementName;
        EXPECT_LE(name.size(), 31u) << name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char c : name)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << name;
        // The folded name is inserted only when a name is first met. The second row of a shared
        // name would otherwise be reported as differing only in case.
        if (byName[name].empty()) {
            std::string lower = name;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_TRUE(folded.insert(lower).second) << "names differ only in case: " << name;
        }
        byName[name].push_back(row.number);
        EXPECT_TRUE(classes.insert(row.className).second) << "class twice: " << row.className;
    }
    // 588 rows less the eight second uses of a shared name leave 580 names.
    EXPECT_EQ(byName.size(), 580u);
    for (const auto& shared : kSharedHigherToLower) {
        std::string name;
        ASSERT_TRUE(DomainFactory::getDomainName(shared.first, name));
        // Rows are visited in ascending order, so the lower number is stored first: ImageFormat
        // gives {143, 1107}.
        EXPECT_EQ(byName[name], (std::vector<int>{shared.second, shared.first})) << name;
    }
    // Class names: the element name, "Et" + the element name for most command bodies,
    // and three spelled otherwise.
    const std::map<int, std::string> renamed = {
        {52, "BlindAreaInfo"}, {302, "ScanAbilityParam"}, {2001, "AbnormalSpeedAbility"}};
    // Numbers inside the two body ranges whose class name has no "Et" in front. A new row in those
    // ranges belongs here if its class carries the plain element name.
    const std::set<int> plainInBodyRanges = {806, 807, 808, 817, 818, 1069, 1072, 1104, 1105, 1111, 1112, 1113,
                                             1114, 1115, 1116, 1117, 1118, 1119, 1130, 1131};
    for (const DomainTypeRow& row : table) {
        std::string expected = row.elementName;
        const bool bodyRange = (row.number >= 801 && row.number <= 823) || (row.number >= 1001 && row.number <= 1131);
        // The renamed rows are tested first, then the prefix rule. Numbers 409 and 802 share the
        // name DeviceSummaryInfo: 409 is outside the body ranges and keeps it, while 802 becomes
        // EtDeviceSummaryInfo, so the class names stay distinct.
        if (renamed.count(row.number))
            expected = renamed.at(row.number);
        else if (bodyRange && !plainInBodyRanges.count(row.number))
            expected = "Et" + expected;
        EXPECT_EQ(row.className, expected) << row.number;
    }
}

TEST(DomainTypeTableTest, ListNames)
{
    // Rows whose list name is not the element name plus "List". For 302 it follows the class name,
    // ScanAbilityParam.
    const std::map<int, std::string> special = {{242, "PTZNorthV2List"},
                                                {247, "PTZPointParamV2List"},
                                                {254, "PTZSpeedParamV2List"},
                                                {265, "PTZTraceCmdItemV1List"},
                                                {302, "ScanAbilityParamList"}};
    std::set<std::string> names;
    for (const DomainTypeRow& row : rows()) {
        std::string expected = std::string(row.elementName) + "List";
        if (special.count(row.number))
            expected = special.at(row.number);
        // The higher number of a shared pair has an empty list name, so the list name leads to the
        // lower one: DeviceSummaryInfoList belongs to 409, and 802 has none.
        if (kSharedHigherToLower.count(row.number))
            expected = "";
        EXPECT_EQ(row.listName, expected) << row.number;
        if (!expected.empty()) {
            EXPECT_TRUE(names.insert(expected).second) << expected;
        }
    }
    // Empty list names were left out above, so again 588 - 8 = 580 remain.
    EXPECT_EQ(names.size(), 580u);
}

TEST(DomainTypeTableTest, UnlistedClassesHaveNoRow)
{
    std::size_t count = 0;
    const DomainUnlistedClass* unlisted = domainUnlistedClasses(count);
    // A lower bound, so classes can be added to the unlisted ones without a change here.
    EXPECT_GE(count, 65u);
    std::set<int> numbers;
    for (const DomainTypeRow& row : rows())
        numbers.insert(row.number);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(numbers.count(unlisted[i].number), 0u) << unlisted[i].className;
        std::string name = "kept";
        // An unlisted number fails in both lookups: the name call returns false and leaves its
        // argument alone, and the mapper call gives null.
        EXPECT_FALSE(DomainFactory::getDomainName(unlisted[i].number, name));
        EXPECT_EQ(name, "kept");
        EXPECT_EQ(DomainXmlFactory::createDomainXml(unlisted[i].number), nullptr);
    }
}

TEST(DomainFactoryTest, RegistrationsMatchTheTable)
{
    // Each problem the registry has noted becomes a failure of its own, so one run shows them all.
    const std::vector<std::string>& problems = DomainRegistry::instance().problems();
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
}

TEST(DomainFactoryTest, EveryRegisteredRowComesAlive)
{
    // Every row has its class and its mapper: the name makes the class of the row (the
    // lower number for the eight shared names), the list name makes its list, and the
    // number gives a mapper that accepts such a record and its list.
    std::size_t alive = 0;
    for (const DomainTypeRow& row : rows()) {
        // The entry gives the making functions of exactly this row, while the name lookups below
        // may lead to the lower number of a shared pair.
        const DomainRegistry::Entry* entry = DomainRegistry::instance().byNumber(row.number);
        ASSERT_NE(entry, nullptr);
        std::string name;
        ASSERT_TRUE(DomainFactory::getDomainName(row.number, name));
        EXPECT_EQ(name, row.elementName);
        ASSERT_NE(entry->makeRecord, nullptr) << row.number << " " << row.className;
        ++alive;
        const auto shared = kSharedHigherToLower.find(row.number);
        // For row 1107 the name ImageFormat makes a record of type 143, so 143 is expected here,
        // while the row's own makeRecord must still give 1107.
        const int made = shared == kSharedHigherToLower.end() ? row.number : shared->second;
        std::unique_ptr<BaseDomain> single(DomainFactory::createSingleDomain(row.elementName));
        if (DomainRegistry::instance().byNumber(made)->makeRecord != nullptr) {
            ASSERT_NE(single, nullptr) << row.elementName;
            EXPECT_EQ(single->getDomainType(), made) << row.elementName;
        }
        std::unique_ptr<BaseDomain> own(entry->makeRecord());
        EXPECT_EQ(own->getDomainType(), row.number);
        std::unique_ptr<BaseDomain> list(entry->makeList());
        // A list reports 99999 as its type whatever it holds; getElementType tells the lists
        // apart.
        EXPECT_EQ(list->getDomainType(), 99999);
        EXPECT_EQ(static_cast<DomainContainer&>(*list).getElementType(), row.number);
        // The higher number of a shared pair has no list name to look up; its list can still be
        // made through the entry, as above.
        if (row.listName[0] != '\0') {
            std::unique_ptr<BaseDomain> byName(DomainFactory::createDomainList(row.listName));
            ASSERT_NE(byName, nullptr) << row.listName;
            EXPECT_EQ(static_cast<DomainContainer&>(*byName).getElementType(), row.number);
        }
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(row.number));
        ASSERT_NE(mapper, nullptr) << row.number << " " << row.className;
        bool isList = false;
        EXPECT_TRUE(checkDomainType(*own, row.number, isList));
        SafePointer<DomainXmlNode> element(new DomainXmlNode(row.elementName));
        mapper_kit::MapperLines lines;  // an empty list is read quietly or not: not this test's matter
        // The same empty list is written into the element and then read from it, so the mapper has
        // to accept its own output for a list without items.
        EXPECT_TRUE(mapper->createDomainXmlNode(*list, element)) << row.className;
        EXPECT_TRUE(mapper->parseDomainXmlNode(element, *list)) << row.className;
        lines.take();
        std::unique_ptr<IDomainXml> second(DomainXmlFactory::createDomainXml(row.number));
        // The first mapper is still alive, so two equal addresses could only mean a shared object,
        // which both unique_ptrs would delete.
        EXPECT_NE(second.get(), mapper.get());
    }
    EXPECT_EQ(alive, rows().size());
}

TEST(DomainFactoryTest, NamesOfNumbersAndRecords)
{
    std::string name = "kept";
    ASSERT_TRUE(DomainFactory::getDomainName(0, name));
    EXPECT_EQ(name, "BaseDomain");
    // 405 lies between two ranges, 424, 824, 1132 and 5101 lie just past the end of one, and 2003
    // lies inside a range but has no row. 99999 is the type of lists and names no class.
    for (int number : {99999, -1, 405, 2003, 424, 824, 1132, 5101}) {
        name = "kept";
        EXPECT_FALSE(DomainFactory::getDomainName(number, name)) << number;
        EXPECT_EQ(name, "kept");
    }
    // Both numbers of a shared pair give the same name, so a name cannot be turned back into the
    // number it came from.
    for (int number : {143, 1107}) {
        ASSERT_TRUE(DomainFactory::getDomainName(number, name));
        EXPECT_EQ(name, "ImageFormat");
    }

    InetAddr inet;
    ASSERT_TRUE(DomainFactory::getDomainName(inet, name));
    EXPECT_EQ(name, "InetAddr");
    // A list takes its name from its element type, not from its content, so an empty one is enough
    // here.
    DomainVectorContainer<BaseDomain> bases;
    ASSERT_TRUE(DomainFactory::getDomainName(bases, name));
    EXPECT_EQ(name, "BaseDomainList");
    DomainVectorContainer<HostNetwork> hosts;
    ASSERT_TRUE(DomainFactory::getDomainName(hosts, name));
    EXPECT_EQ(name, "HostNetworkList");

    // A list whose element number has no row: false, nothing appended.
    struct Unnamed : DomainRecord<2003> {};
    DomainVectorContainer<Unnamed> unnamed;
    name = "kept";
    EXPECT_FALSE(DomainFactory::getDomainName(unnamed, name));
    EXPECT_EQ(name, "kept");
}

TEST(DomainFactoryTest, SingleRecordsByName)
{
    std::unique_ptr<BaseDomain> base(DomainFactory::createSingleDomain("BaseDomain"));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getDomainType(), 0);

    std::unique_ptr<BaseDomain> summary(DomainFactory::createSingleDomain("DeviceSummaryInfo"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getDomainType(), 409);
    // The name also belongs to 802; the cast shows that the class made is the one for 409.
    EXPECT_NE(dynamic_cast<DeviceSummaryInfo*>(summary.get()), nullptr);

    std::unique_ptr<BaseDomain> host(DomainFactory::createSingleDomain("HostNetwork"));
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->getDomainType(), 410);

    // The match is exact, with no case folding or trimming. List names are refused by this entry,
    // and so are class names that differ from the element name of their row, such as BlindAreaInfo
    // for 52.
    for (const char* bad : {"imageformat", "ImageFormat ", "", "DDNSParamList", "InetAddrList",
                            "AbnormalSpeedAbility", "BlindAreaInfo", "ScanAbilityParam"})
        EXPECT_EQ(DomainFactory::createSingleDomain(bad), nullptr) << bad;

    std::unique_ptr<BaseDomain> a(DomainFactory::createSingleDomain("InetAddr"));
    std::unique_ptr<BaseDomain> b(DomainFactory::createSingleDomain("InetAddr"));
    ASSERT_NE(a, nullptr);
    // Each call makes a new record, so a change to one cannot reach the other.
    EXPECT_NE(a.get(), b.get());
}

TEST(DomainFactoryTest, ByNameEntryTriesListNamesFirst)
{
    std::unique_ptr<BaseDomain> list = make("InetAddrList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDomainType(), 99999);
    // The static_cast is allowed because type 99999 was checked first; on a single record it would
    // be undefined.
    EXPECT_EQ(static_cast<DomainContainer&>(*list).getElementType(), 144);
    EXPECT_TRUE(static_cast<DomainVectorContainer<InetAddr>&>(*list).elements.empty());

    std::unique_ptr<BaseDomain> bases = make("BaseDomainList");
    ASSERT_NE(bases, nullptr);
    EXPECT_EQ(static_cast<DomainContainer&>(*bases).getElementType(), 0);

    std::unique_ptr<BaseDomain> single = make("DeviceBaseInfo");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getDomainType(), 100);

    std::unique_ptr<BaseDomain> hosts = make("HostNetworkList");
    ASSERT_NE(hosts, nullptr);
    // HostNetwork is shared by 410 and 816, and the list name leads to the lower number, as the
    // single name does.
    EXPECT_EQ(static_cast<DomainContainer&>(*hosts).getElementType(), 410);

    // Names the list table does not hold.
    for (const char* bad : {"List", "InetAddrList ", "inetaddrlist", "", "PTZNorthList", "ScanAbilityParamV2List"})
        EXPECT_EQ(make(bad), nullptr) << bad;
    // The list entry does not fall back to single names: InetAddr makes a record through
    // createSingleDomain but gives null here.
    EXPECT_EQ(DomainFactory::createDomainList("InetAddr"), nullptr);
}

TEST(DomainXmlFactoryTest, MappersByNumber)
{
    std::unique_ptr<IDomainXml> base(DomainXmlFactory::createDomainXml(0));
    ASSERT_NE(base, nullptr);
    EXPECT_NE(dynamic_cast<BaseDomainXml*>(base.get()), nullptr);
    std::unique_ptr<IDomainXml> inet(DomainXmlFactory::createDomainXml(144));
    EXPECT_NE(dynamic_cast<InetAddrXml*>(inet.get()), nullptr);
    // 4511 and 5000 lie just outside the ranges 4500 to 4510 and 5001 to 5100; a number without a
    // row gives null and does not throw.
    for (int number : {99999, 424, 824, 1132, 4511, 5000, 5101, -1})
        EXPECT_EQ(DomainXmlFactory::createDomainXml(number), nullptr) << number;
}

TEST(BaseDomainXmlTest, ListsOfPlainRecords)
{
    DomainVectorContainer<BaseDomain> list(std::vector<BaseDomain>(2));
    SafePointer<DomainXmlNode> n(new DomainXmlNode("BaseDomainList"));
    BaseDomainXml mapper;
    // The list is passed as a plain BaseDomain, and the mapper must find out by itself that it is
    // a list and write one child per element.
    ASSERT_TRUE(mapper.createDomainXmlNode(static_cast<const BaseDomain&>(list), n));
    std::string text;
    DomainXmlNode::toXmlString(n, text);
    EXPECT_EQ(text, "<BaseDomainList>\n\t<BaseDomain />\n\t<BaseDomain />\n</BaseDomainList>\n");
    DomainVectorContainer<BaseDomain> back;
    // back starts empty, so both records come from the two children in n.
    ASSERT_TRUE(mapper.parseDomainXmlNode(n, static_cast<BaseDomain&>(back)));
    ASSERT_EQ(back.elements.size(), 2u);
    EXPECT_EQ(back.elements[1].getDomainType(), 0);

    BaseDomain plain;
    EXPECT_TRUE(mapper.createDomainXmlNode(plain, n));
    SafePointer<DomainXmlNode> empty;
    // An empty node pointer is refused with false here, where domainFromXmlNode throws.
    EXPECT_FALSE(mapper.createDomainXmlNode(plain, empty));
    // InetAddr has type 144, and this mapper takes type 0 only, alone or as the element type of a
    // list.
    EXPECT_FALSE(mapper.createDomainXmlNode(InetAddr(), n));

    // isList starts as the opposite of the expected answer, so the check fails if the call does
    // not set it.
    bool isList = true;
    EXPECT_TRUE(checkDomainType(plain, 0, isList));
    EXPECT_FALSE(isList);
    EXPECT_TRUE(checkDomainType(list, 0, isList));
    EXPECT_TRUE(isList);
    EXPECT_FALSE(checkDomainType(DomainVectorContainer<InetAddr>(), 0, isList));
    // isList is still true after a refusal, so a caller has to test the return value and not rely
    // on isList.
    EXPECT_TRUE(isList);

    // A class without a number of its own keeps 0, but its list is no list of plain
    // records: both directions refuse it and leave it as it was.
    struct Unnumbered : BaseDomain {
        std::string text = "kept";
    };
    // The element number 0 matches plain records, so a comparison of numbers would let this list
    // through. Its elements are larger than BaseDomain, and using it as a list of BaseDomain would
    // step through them wrongly.
    DomainVectorContainer<Unnumbered> other(std::vector<Unnumbered>(1));
    EXPECT_EQ(other.getElementType(), 0);
    SafePointer<DomainXmlNode> written(new DomainXmlNode("List"));
    EXPECT_FALSE(mapper.createDomainXmlNode(static_cast<const BaseDomain&>(other), written));
    // n still holds two BaseDomain children. Had the list been accepted, its one element could
    // have been replaced or joined by others, which the size and the "kept" text below would
    // reveal.
    EXPECT_FALSE(mapper.parseDomainXmlNode(n, static_cast<BaseDomain&>(other)));
    ASSERT_EQ(other.elements.size(), 1u);
    EXPECT_EQ(other.elements[0].text, "kept");
}
