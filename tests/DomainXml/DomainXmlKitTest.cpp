/*
 * Exercises the record kit's XML mappers by writing records to element nodes, reading them back
 * and checking printed text, field values and reported lines. Most tests get a node from node() or
 * parse(), run one mapper on it and inspect the record afterwards, since a reader that returns
 * false may already have changed some fields. Where failures are reported, a MapperLines object is
 * created before the call and take() yields the text to compare. Records are often preset with
 * unusual values first, so that "kept", "zeroed" and "replaced" can be told apart.
 */
#include "KitSampleRecords.h"

#include <gtest/gtest.h>

#include "DomainXml/MapperTestKit.h"

#include <cstdio>
#include <functional>
#include <limits>

namespace {

using namespace mapper_kit;

// Fixes the protocol version at 1, which is why IPProtoVer="1" shows up in the expected text of
// every address written from a filled sample.
InetAddr address(const char* ip, uint16_t port)
{
    InetAddr a;
    a.setIP(ip);
    a.setPORT(port);
    a.setIPProtoVer(1);
    return a;
}

// Gives the fields values at their edges, so that a lossy conversion shows: 200 needs an unsigned
// byte, 65535 is the top of 16 unsigned bits, the name needs XML escaping and the code has the
// longest length its setter accepts. 1.5 and -2.25 are exact in binary and in six decimals, so
// they can be compared with plain equality after a round trip. Several tests rely on these exact
// values and list sizes.
KitSample filledSample()
{
    KitSample s;
    s.setFlag(false);
    s.setCount(42);
    s.setSmall(200);
    s.setPort(65535);
    s.setOffset(-3);
    // 4294967301, which does not fit in 32 bits; its low half is 5, and that is what the writer
    // puts out.
    s.setLength((int64_t(1) << 32) + 5);
    s.setRatio(1.5f);
    s.setPrecise(-2.25);
    s.setName("cam <1>");
    s.setCode("12345678");
    s.setMode(SampleMode::On);
    s.setAddress(address("10.0.0.1", 554));
    s.setPeers({address("127.0.0.1", 1), address("127.0.0.2", 2)});
    // Deliberately unsorted, as are the tags, keys and attributes below: vectors must keep this
    // order, while the set and the map come out sorted.
    s.setIds({3, 1, 2});
    s.setTags({"b", "a"});
    s.setKeys({"y", "x"});
    s.setAttributes({{"b", "2"}, {"a", "1"}});
    return s;
}

} // namespace

// Pins the constructor's values. Later tests depend on them being different from zero, because the
// lenient reader stores zeros and not these defaults for missing scalars.
TEST(RecordKitTest, DefaultsAndTypeNumbers)
{
    KitSample s;
    EXPECT_EQ(s.getDomainType(), 90001);
    EXPECT_TRUE(s.getFlag());
    EXPECT_EQ(s.getCount(), -1);
    EXPECT_EQ(s.getRatio(), 0.5f);
    EXPECT_EQ(s.getName(), "none");
    EXPECT_STREQ(s.getCode(), "abc");
    EXPECT_EQ(s.getMode(), SampleMode::Auto);
    // The nested record carries the number of its own class, not that of the record around it.
    EXPECT_EQ(s.getAddress().getDomainType(), 144);
    EXPECT_TRUE(s.getPeers().empty());

    KitDerived d;
    EXPECT_EQ(d.getDomainType(), 90011);
    KitBase b;
    EXPECT_EQ(b.getDomainType(), 90010);
}

// The type number belongs to the class of the object being built or assigned to, while the
// remaining fields are taken from the source.
TEST(RecordKitTest, CopyWritesOwnNumberAndAssignmentKeepsIt)
{
    KitDerived d;
    d.setSourceID(7);
    d.setExtra("x");
    // Sliced copy: a KitBase built from a KitDerived carries KitBase's number.
    KitBase sliced(d);
    EXPECT_EQ(sliced.getDomainType(), 90010);
    EXPECT_EQ(sliced.getSourceID(), 7);

    KitDerived target;
    target = d;
    EXPECT_EQ(target.getDomainType(), 90011);
    EXPECT_EQ(target.getSourceID(), 7);
    EXPECT_EQ(target.getExtra(), "x");

    const auto& sameTarget = target;  // a second name: the compiler does not take it for a slip
    // Self-assignment must leave the text intact; an assignment that cleared its target before
    // copying would lose "x" here.
    target = sameTarget;
    EXPECT_EQ(target.getExtra(), "x");

    // A list of the base keeps only the base part, with the base's number.
    DomainVectorContainer<KitBase> list(std::vector<KitBase>(1, d));
    EXPECT_EQ(list.getElementType(), 90010);
    EXPECT_EQ(list.elements[0].getDomainType(), 90010);
}

// Eight characters fit and nine do not. A refused call returns false and leaves the old text
// whole, with no truncation, and null is refused the same way. The empty string is a valid value
// and does replace the text.
TEST(RecordKitTest, FixedTextSetterRefusesWhatDoesNotFit)
{
    KitSample s;
    EXPECT_TRUE(s.setCode("12345678"));
    EXPECT_STREQ(s.getCode(), "12345678");
    EXPECT_FALSE(s.setCode("123456789"));
    EXPECT_FALSE(s.setCode(nullptr));
    EXPECT_STREQ(s.getCode(), "12345678");
    EXPECT_TRUE(s.setCode(""));
    EXPECT_STREQ(s.getCode(), "");
}

// Compares the complete printed element, so a change in row order, number format or child naming
// breaks this test even when reading still works.
TEST(RecordKitTest, WritesEveryKindInTableOrder)
{
    NodePtr n = node("Sample");
    KitSampleXml mapper;
    ASSERT_TRUE(mapper.createDomainXmlNode(filledSample(), n));
    // Scalars become attributes of the element itself and the nested record and lists become
    // children after them. Reals are printed with six decimals, the mode as its number, and "<"
    // and ">" are escaped. Each plain value sits in an attribute named like its item, as in Id
    // Id="3". Ids and tags keep the order 3, 1, 2 and b, a; keys and attribute names are sorted.
    EXPECT_EQ(print(n),
              "<Sample Flag=\"false\" Count=\"42\" Small=\"200\" Port=\"65535\" Offset=\"-3\" Length=\"5\" "
              "Ratio=\"1.500000\" Precise=\"-2.250000\" SampleName=\"cam &lt;1&gt;\" Code=\"12345678\" Mode=\"1\">\n"
              "\t<StreamAddr IP=\"10.0.0.1\" PORT=\"554\" IPProtoVer=\"1\" />\n"
              "\t<PeerList>\n"
              "\t\t<InetAddr IP=\"127.0.0.1\" PORT=\"1\" IPProtoVer=\"1\" />\n"
              "\t\t<InetAddr IP=\"127.0.0.2\" PORT=\"2\" IPProtoVer=\"1\" />\n"
              "\t</PeerList>\n"
              "\t<IdList>\n\t\t<Id Id=\"3\" />\n\t\t<Id Id=\"1\" />\n\t\t<Id Id=\"2\" />\n\t</IdList>\n"
              "\t<TagList>\n\t\t<Tag Tag=\"b\" />\n\t\t<Tag Tag=\"a\" />\n\t</TagList>\n"
              "\t<KeyList>\n\t\t<Key Key=\"x\" />\n\t\t<Key Key=\"y\" />\n\t</KeyList>\n"
              "\t<AttributeSequence>\n"
              "\t\t<Attribute AttributeName=\"a\" AttributeValue=\"1\" />\n"
              "\t\t<Attribute AttributeName=\"b\" AttributeValue=\"2\" />\n"
              "\t</AttributeSequence>\n"
              "</Sample>\n");
}

TEST(RecordKitTest, RoundTripOfEveryKind)
{
    // Const, so the record compared at the end is certain to be the one that was written.
    const KitSample source = filledSample();
    NodePtr n = node("Sample");
    KitSampleXml mapper;
    ASSERT_TRUE(mapper.createDomainXmlNode(source, n));
    KitSample back;
    ASSERT_TRUE(mapper.parseDomainXmlNode(n, back));
    EXPECT_EQ(back.getFlag(), false);
    EXPECT_EQ(back.getCount(), 42);
    EXPECT_EQ(back.getSmall(), 200);
    EXPECT_EQ(back.getPort(), 65535);
    EXPECT_EQ(back.getOffset(), -3);
    EXPECT_EQ(back.getLength(), 5);  // only the low 32 bits travel
    EXPECT_EQ(back.getRatio(), 1.5f);
    EXPECT_EQ(back.getPrecise(), -2.25);
    EXPECT_EQ(back.getName(), "cam <1>");
    EXPECT_STREQ(back.getCode(), "12345678");
    EXPECT_EQ(back.getMode(), SampleMode::On);
    // Goes through the address's own comparison; the peers below are checked for size first, with
    // ASSERT, because indexing a shorter vector would be undefined.
    EXPECT_TRUE(back.getAddress() == source.getAddress());
    ASSERT_EQ(back.getPeers().size(), 2u);
    EXPECT_TRUE(back.getPeers()[1] == source.getPeers()[1]);
    EXPECT_EQ(back.getIds(), source.getIds());
    EXPECT_EQ(back.getTags(), source.getTags());
    EXPECT_EQ(back.getKeys(), source.getKeys());
    EXPECT_EQ(back.getAttributes(), source.getAttributes());
}

// Integers are cut to the width of their field and not clamped, in both directions. Joined lists
// and reals written as whole numbers behave differently: they clamp, as the tests further down
// show.
TEST(RecordKitTest, NarrowAndWideIntegersOnTheWire)
{
    // The expected value is 64 bits wide so that one table can serve signed and unsigned fields of
    // different widths.
    struct Case {
        const char* attribute;
        const char* text;
        int64_t expected;
    };
    // The stored value is the text's number modulo the field's range: 70000 - 65536 = 4464, 300 -
    // 256 = 44, and -1 becomes 65535 or 255 in the unsigned fields. Offset is signed, so 40000
    // wraps to 40000 - 65536 = -25536.
    const Case cases[] = {
        {"Port", "70000", 4464}, {"Port", "-1", 65535}, {"Port", "65536", 0},
        {"Small", "300", 44},    {"Small", "-1", 255},  {"Offset", "40000", -25536},
        {"Length", "-1", -1},    {"Length", "2147483647", 2147483647},
    };
    for (const Case& c : cases) {
        NodePtr n = node("Sample");
        n->setProperty(c.attribute, c.text);
        KitSample s;
        ASSERT_TRUE(KitSampleXml().parseDomainXmlNode(n, s));
        // The branches share one common type, the widest, so a port of 65535 arrives here as 65535
        // and does not turn negative.
        const int64_t got = std::string(c.attribute) == "Port"    ? s.getPort()
                            : std::string(c.attribute) == "Small" ? s.getSmall()
                            : std::string(c.attribute) == "Offset" ? s.getOffset()
                                                                   : s.getLength();
        EXPECT_EQ(got, c.expected) << c.attribute << "=" << c.text;
    }

    struct WriteCase {
        int64_t length;
        const char* text;
    };
    // The low 32 bits are written as a signed number: 2^32 + 5 leaves 5, 2^31 sets only the sign
    // bit and gives -2147483648, and 2^32 - 1 has all 32 bits set and gives -1. A small negative
    // value passes unchanged.
    for (const WriteCase& c : {WriteCase{(int64_t(1) << 32) + 5, "5"}, WriteCase{int64_t(1) << 31, "-2147483648"},
                               WriteCase{(int64_t(1) << 32) - 1, "-1"}, WriteCase{-7, "-7"}}) {
        KitSample s;
        s.setLength(c.length);
        NodePtr n = node("Sample");
        KitSampleXml().createDomainXmlNode(s, n);
        std::string text;
        n->getProperty("Length", text);
        EXPECT_EQ(text, c.text);
    }
}

// Reads an element with no attributes and no children into a filled record. The call still
// succeeds, so its result does not tell the caller that anything was missing.
TEST(RecordKitTest, LenientReaderGivesZeroValuesAndKeepsNested)
{
    KitSample s = filledSample();
    KitSampleXml mapper;
    ASSERT_TRUE(mapper.parseDomainXmlNode(node("Sample"), s));
    // Scalars take their kind's zero, not the constructor's defaults.
    EXPECT_FALSE(s.getFlag());
    // Neither the former 42 nor the constructor's -1 survives.
    EXPECT_EQ(s.getCount(), 0);
    EXPECT_EQ(s.getRatio(), 0.0f);
    EXPECT_EQ(s.getName(), "");
    EXPECT_STREQ(s.getCode(), "");
    // The filled record held On and the constructor would give Auto, so Off can only come from the
    // read.
    EXPECT_EQ(s.getMode(), SampleMode::Off);
    // A missing nested record is kept; a missing record list empties the member;
    // missing plain-value lists and maps are kept; a missing set is emptied.
    EXPECT_EQ(s.getAddress().getIP(), "10.0.0.1");
    EXPECT_TRUE(s.getPeers().empty());
    EXPECT_EQ(s.getIds().size(), 3u);
    EXPECT_EQ(s.getTags().size(), 2u);
    EXPECT_TRUE(s.getKeys().empty());
    EXPECT_EQ(s.getAttributes().size(), 2u);
}

// Items are chosen by element name and by having the attribute. Of the four children, "Id" without
// its attribute and "Other" drop out, so 9 and 8 remain in document order and replace the old 3,
// 1, 2.
TEST(RecordKitTest, PlainValueListsSkipItemsWithoutTheAttribute)
{
    KitSample s = filledSample();
    NodePtr n = parse("<Sample><IdList><Id Id=\"9\"/><Id/><Other Id=\"5\"/><Id Id=\"8\"/></IdList>"
                      "<TagList/></Sample>");
    ASSERT_TRUE(KitSampleXml().parseDomainXmlNode(n, s));
    EXPECT_EQ(s.getIds(), (std::vector<int32_t>{9, 8}));
    EXPECT_EQ(s.getTags().size(), 2u);  // a list element without items keeps the old values
}

// A text that does not fit is treated differently from a missing one: "far too long" leaves the
// field at "abc", whereas a missing attribute would have emptied it.
TEST(RecordKitTest, FixedTextTooLongOnReadingIsRefused)
{
    KitSample s;
    NodePtr n = node("Sample");
    n->setProperty("Code", "far too long");
    KitSampleXml().parseDomainXmlNode(n, s);
    EXPECT_STREQ(s.getCode(), "abc");
}

// The strict reader takes its rows in order and returns at the first failure, without rolling
// back. A caller that gets false must expect the rows before the failing one to be overwritten
// already.
TEST(RecordKitTest, StrictReaderStopsAtFirstMissing)
{
    KitStrict s;
    s.setFirst(1);
    s.setSecond(2);
    s.setThird(3);
    NodePtr n = parse("<S First=\"10\" Third=\"30\"/>");
    MapperLines lines;
    EXPECT_FALSE(KitStrictXml().parseDomainXmlNode(n, s));
    EXPECT_EQ(lines.take(), "KitStrictXml::parseDomainXmlNode get Second failed \n");
    // First was stored before Second was found missing. Third is present in the XML but comes
    // after the failure, so its old value 3 stays.
    EXPECT_EQ(s.getFirst(), 10);
    EXPECT_EQ(s.getSecond(), 2);
    EXPECT_EQ(s.getThird(), 3);

    // Quiet rows fail without a line.
    n = parse("<S First=\"10\" Second=\"20\"/>");
    MapperLines moreLines;
    EXPECT_FALSE(KitStrictXml().parseDomainXmlNode(n, s));
    EXPECT_EQ(moreLines.take(), "");
    EXPECT_EQ(s.getSecond(), 20);

    // A required child that is missing fails quietly too.
    n = parse("<S First=\"1\" Second=\"2\" Third=\"3\"/>");
    // All three attributes are there, so the missing Address child is what fails; the next test
    // succeeds with the same three values once that child is present.
    EXPECT_FALSE(KitStrictXml().parseDomainXmlNode(n, s));
}

// Covers rows of the strict record that do not decide the result: a list whose failure is only
// reported, a field that is written but not read, and an optional attribute.
TEST(RecordKitTest, ListKeptOnFailureWriteOnlyAndWhenPresent)
{
    KitStrict s;
    s.setPeers({address("127.0.0.1", 1)});
    s.setLabel("label");
    NodePtr n = parse("<S First=\"1\" Second=\"2\" Third=\"3\" Label=\"other\"><Address IP=\"127.0.0.9\"/></S>");
    MapperLines lines;
    EXPECT_TRUE(KitStrictXml().parseDomainXmlNode(n, s));
    // One missing list gives two lines, yet the reader goes on and returns true. So a reported
    // line does not imply a false result, just as a false result does not imply a line.
    EXPECT_EQ(lines.take(),
              "getConfigNode NODE_PEER_LIST failed\nparseDomainXmlNode objPeerList failed\n");
    EXPECT_EQ(s.getPeers().size(), 1u);        // kept: the list reader failed
    EXPECT_EQ(s.getLabel(), "label");          // written only, never read
    EXPECT_EQ(s.getOptional(), 5);             // absent: left as it was
    EXPECT_EQ(s.getAddress().getIP(), "127.0.0.9");

    // Presence decides, not content: Optional="0" replaces the 5, and an empty PeerList element
    // counts as a successful read of no peers, which empties the list.
    n = parse("<S First=\"1\" Second=\"2\" Third=\"3\" Optional=\"0\"><Address/><PeerList/></S>");
    EXPECT_TRUE(KitStrictXml().parseDomainXmlNode(n, s));
    EXPECT_TRUE(s.getPeers().empty());
    EXPECT_EQ(s.getOptional(), 0);
}

// Base and derived fields share one element here, and the base mapper's attributes are written
// before Extra. The rule record in the next test puts its base part in a child element instead.
TEST(RecordKitTest, BasePartOnTheSameElementComesFirst)
{
    KitDerived d;
    d.setSourceID(4);
    d.setEnableFlag(true);
    d.setExtra("e");
    NodePtr n = node("D");
    ASSERT_TRUE(KitDerivedXml().createDomainXmlNode(d, n));
    EXPECT_EQ(print(n), "<D SourceID=\"4\" EnableFlag=\"true\" Extra=\"e\" />\n");
    KitDerived back;
    ASSERT_TRUE(KitDerivedXml().parseDomainXmlNode(n, back));
    EXPECT_EQ(back.getSourceID(), 4);
    EXPECT_TRUE(back.getEnableFlag());
    EXPECT_EQ(back.getExtra(), "e");
}

// The base fields travel in an IntelligentEvent child while the rule's own attribute stays on the
// outer element. The child must exist for reading to succeed, but what its reader returns does not
// affect the result.
TEST(RecordKitTest, BasePartAsChildElement)
{
    KitRule r;
    r.setSourceID(9);
    r.setIsGetDetail(true);
    NodePtr n = node("R");
    ASSERT_TRUE(KitRuleXml().createDomainXmlNode(r, n));
    EXPECT_EQ(print(n), "<R IsGetDetail=\"true\">\n\t<IntelligentEvent SourceID=\"9\" EnableFlag=\"false\" />\n</R>\n");
    KitRule back;
    ASSERT_TRUE(KitRuleXml().parseDomainXmlNode(n, back));
    EXPECT_EQ(back.getSourceID(), 9);
    EXPECT_TRUE(back.getIsGetDetail());

    // Without its base child the reader fails, without a line.
    MapperLines lines1;
    EXPECT_FALSE(KitRuleXml().parseDomainXmlNode(parse("<R IsGetDetail=\"true\"/>"), back));
    EXPECT_EQ(lines1.take(), "");

    // A base part that its reader rejects half way prints its line, and the rule is
    // still read to its end: the base reader's answer is not looked at.
    KitRule rule;
    rule.setSourceID(5);
    MapperLines lines2;
    EXPECT_TRUE(KitRuleXml().parseDomainXmlNode(
        parse("<R IsGetDetail=\"true\"><IntelligentEvent EnableFlag=\"true\"/></R>"), rule));
    EXPECT_EQ(lines2.take(), "KitEventXml::parseDomainXmlNode get SourceID failed \n");
    // The failing attribute leaves its field alone, so the preset 5 remains and is not zeroed as
    // the lenient reader would do.
    EXPECT_EQ(rule.getSourceID(), 5);
    EXPECT_FALSE(rule.getEnableFlag());  // after the failing attribute: not read
    EXPECT_TRUE(rule.getIsGetDetail());
}

// This mapper handles its record through the overloads taking the concrete type only. Code that
// holds it as an IDomainXml cannot read or write with it and gets false.
TEST(RecordKitTest, MapperWithElementFormsOnly)
{
    KitEvent event;
    event.setSourceID(3);
    NodePtr n = node("IntelligentEvent");
    KitEventXml mapper;
    ASSERT_TRUE(mapper.createDomainXmlNode(event, n));
    EXPECT_EQ(print(n), "<IntelligentEvent SourceID=\"3\" EnableFlag=\"false\" />\n");
    KitEvent back;
    EXPECT_TRUE(mapper.parseDomainXmlNode(n, back));
    EXPECT_EQ(back.getSourceID(), 3);

    // The virtual pair is IDomainXml's own: every record and list record is refused.
    IDomainXml& base = mapper;
    DomainVectorContainer<KitEvent> list(std::vector<KitEvent>(1));
    NodePtr untouched = node("X");
    EXPECT_FALSE(base.createDomainXmlNode(static_cast<const BaseDomain&>(event), untouched));
    EXPECT_FALSE(base.createDomainXmlNode(static_cast<const BaseDomain&>(list), untouched));
    EXPECT_FALSE(base.parseDomainXmlNode(n, static_cast<BaseDomain&>(back)));
    EXPECT_FALSE(base.parseDomainXmlNode(n, static_cast<BaseDomain&>(list)));
    // A refusal must come before any change: the node has gained no attribute or child, and the
    // list still has its one element.
    EXPECT_EQ(print(untouched), "<X />\n");
    EXPECT_EQ(list.elements.size(), 1u);
}

// Through the virtual pair the same call takes a single record or a list record, and the mapper
// has to tell at run time which one it was given and whether it is of its own class.
TEST(RecordKitTest, VirtualPairWithListsAndTypeCheck)
{
    DomainVectorContainer<KitSample> list(std::vector<KitSample>(3));
    list.elements[1].setCount(11);
    NodePtr n = node("SampleList");
    KitSampleXml mapper;
    ASSERT_TRUE(mapper.createDomainXmlNode(static_cast<const BaseDomain&>(list), n));
    std::vector<NodePtr> children;
    n->getChildNodes(children);
    // ASSERT and not EXPECT, because children[0] is used next.
    ASSERT_EQ(children.size(), 3u);
    std::string name;
    children[0]->getName(name);
    EXPECT_EQ(name, "Sample");  // the mapper's own item name

    DomainVectorContainer<KitSample> back;
    ASSERT_TRUE(mapper.parseDomainXmlNode(n, static_cast<BaseDomain&>(back)));
    ASSERT_EQ(back.elements.size(), 3u);
    EXPECT_EQ(back.elements[1].getCount(), 11);

    // Another class, or a list of another class: false, nothing written.
    NodePtr untouched = node("X");
    KitStrict other;
    DomainVectorContainer<KitStrict> otherList;
    // The node stays unchanged even for otherList, which is empty and would have produced no
    // children anyway; what counts there is the false result.
    EXPECT_FALSE(mapper.createDomainXmlNode(static_cast<const BaseDomain&>(other), untouched));
    EXPECT_FALSE(mapper.createDomainXmlNode(static_cast<const BaseDomain&>(otherList), untouched));
    EXPECT_FALSE(mapper.parseDomainXmlNode(n, static_cast<BaseDomain&>(other)));
    EXPECT_EQ(print(untouched), "<X />\n");

    // An empty handle fails every form.
    NodePtr empty;
    KitSample s;
    std::vector<KitSample> v;
    EXPECT_FALSE(mapper.createDomainXmlNode(s, empty));
    EXPECT_FALSE(mapper.parseDomainXmlNode(empty, s));
    EXPECT_FALSE(mapper.createDomainXmlNode(v, empty));
    EXPECT_FALSE(mapper.parseDomainXmlNode(empty, v));
}

// Item A is complete, B lacks Second and C is complete again. The list record is replaced only
// when all items can be read, while the plain vector overload leaves its partial result with the
// caller. The differing names A, B and C also show that this list reader takes children whatever
// they are called.
TEST(RecordKitTest, FailingListItemLeavesListRecordUntouched)
{
    DomainVectorContainer<KitStrict> list(std::vector<KitStrict>(2));
    NodePtr n = parse("<L><A First=\"1\" Second=\"2\" Third=\"3\"><Address/></A>"
                      "<B First=\"1\"/><C First=\"1\" Second=\"2\" Third=\"3\"><Address/></C></L>");
    MapperLines lines;
    EXPECT_FALSE(KitStrictXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(list)));
    // Drops the captured text; only the state of the records matters in this test.
    lines.take();
    EXPECT_EQ(list.elements.size(), 2u);
    // Still the default item and not A's 1, so A was not copied into the list record before B
    // failed.
    EXPECT_EQ(list.elements[0].getFirst(), 0);

    // The list reader itself keeps the items read before the failure.
    std::vector<KitStrict> items;
    MapperLines moreLines;
    EXPECT_FALSE(KitStrictXml().parseDomainXmlNode(n, items));
    moreLines.take();
    // Only A: reading stops at B, so the complete item C is never reached.
    EXPECT_EQ(items.size(), 1u);
}

// A run of capitals counts as one word, and its last capital starts the next word when a small
// letter follows: "OSDInfoList" splits into OSD, Info and List. The same form appears in the line
// about a failed list, where PeerList is reported as NODE_PEER_LIST.
TEST(RecordKitTest, UpperSnakeCaseOfListKeys)
{
    EXPECT_EQ(domain_xml::upperSnakeCase("MonitorAbilityList"), "MONITOR_ABILITY_LIST");
    EXPECT_EQ(domain_xml::upperSnakeCase("OSDInfoList"), "OSD_INFO_LIST");
    EXPECT_EQ(domain_xml::upperSnakeCase("PTZActionParamList"), "PTZ_ACTION_PARAM_LIST");
    EXPECT_EQ(domain_xml::upperSnakeCase("SMTPActionParamList"), "SMTP_ACTION_PARAM_LIST");
    EXPECT_EQ(domain_xml::upperSnakeCase("FileSystemAbilityList"), "FILE_SYSTEM_ABILITY_LIST");
}

// Unlike the plain value lists, the map does not look at the child's element name, so "Other"
// contributes y. A child needs both attributes to count, which drops z and the nameless 4, and the
// second x does not overwrite the first.
TEST(RecordKitTest, MapReadsEveryChildWithBothAttributesFirstNameWins)
{
    KitSample s = filledSample();
    NodePtr n = parse("<Sample><AttributeSequence>"
                      "<Attribute AttributeName=\"x\" AttributeValue=\"1\"/>"
                      "<Other AttributeName=\"y\" AttributeValue=\"2\"/>"
                      "<Attribute AttributeName=\"x\" AttributeValue=\"3\"/>"
                      "<Attribute AttributeName=\"z\"/>"
                      "<Attribute AttributeValue=\"4\"/>"
                      "</AttributeSequence></Sample>");
    ASSERT_TRUE(KitSampleXml().parseDomainXmlNode(n, s));
    EXPECT_EQ(s.getAttributes(), (DomainTextMap{{"x", "1"}, {"y", "2"}}));

    // An empty map element empties the map; a missing one keeps it.
    ASSERT_TRUE(KitSampleXml().parseDomainXmlNode(parse("<Sample><AttributeSequence/></Sample>"), s));
    EXPECT_TRUE(s.getAttributes().empty());
    // The map was just emptied, so it needs an entry again before a read can show that a missing
    // element keeps it.
    s.setAttributes({{"a", "1"}});
    ASSERT_TRUE(KitSampleXml().parseDomainXmlNode(parse("<Sample/>"), s));
    EXPECT_EQ(s.getAttributes().size(), 1u);
}

// The set is rebuilt on each read, whether or not its element exists; plain lists and the map keep
// their old content when the element is missing.
TEST(RecordKitTest, TextSetIsAlwaysReplaced)
{
    KitSample s = filledSample();
    NodePtr n = parse("<Sample><KeyList><Key Key=\"x\"/><Key Key=\"y\"/><Key Key=\"x\"/><Key/>"
                      "<Other Key=\"o\"/></KeyList></Sample>");
    ASSERT_TRUE(KitSampleXml().parseDomainXmlNode(n, s));
    // A Key without its attribute adds an empty text here, where a plain value list would skip the
    // item. The repeated x collapses, and "Other" is left out because of its name.
    EXPECT_EQ(s.getKeys(), (DomainTextSet{"", "x", "y"}));
    for (const char* text : {"<Sample><KeyList/></Sample>", "<Sample/>", "<Sample><KeyList><Other Key=\"o\"/></KeyList></Sample>"}) {
        // Set anew in each round so that the emptiness checked below comes from this read and not
        // from the round before.
        s.setKeys({"kept?"});
        ASSERT_TRUE(KitSampleXml().parseDomainXmlNode(parse(text), s));
        EXPECT_TRUE(s.getKeys().empty()) << text;
    }
}

// A list with more children than the process-wide pool has counters (20,096) is read whole,
// by every kind of list field: the readers walk the children one handle at a time.
TEST(RecordKitTest, ListsLongerThanThePoolOfCountersAreReadWhole)
{
    // Just above the 20,096 counters, so a reader that held a handle to every child at once would
    // run out before the end.
    constexpr int kChildren = 20100;
    struct Case {
        const char* list;
        const char* item; // the i-th item; %d stands for i
        std::function<size_t(const KitSample&)> count;
    };
    // The running number makes every key and attribute name distinct. Without it the set and the
    // map would merge entries and their sizes could not equal the number of children.
    const Case cases[] = {
        {"PeerList", "<InetAddr IP=\"127.0.0.1\" PORT=\"%d\"/>", [](const KitSample& s) { return s.getPeers().size(); }},
        {"IdList", "<Id Id=\"%d\"/>", [](const KitSample& s) { return s.getIds().size(); }},
        {"TagList", "<Tag Tag=\"t%d\"/>", [](const KitSample& s) { return s.getTags().size(); }},
        {"KeyList", "<Key Key=\"k%d\"/>", [](const KitSample& s) { return s.getKeys().size(); }},
        {"AttributeSequence", "<Attribute AttributeName=\"n%d\" AttributeValue=\"v\"/>",
         [](const KitSample& s) { return s.getAttributes().size(); }},
    };
    for (const Case& c : cases) {
        std::string text = std::string("<Sample><") + c.list + ">";
        // The longest item, an Attribute with a five-digit number, takes well under 128
        // characters. A longer pattern in the table would be cut off by snprintf and give broken
        // XML.
        char item[128];
        for (int i = 0; i < kChildren; ++i) {
            std::snprintf(item, sizeof item, c.item, i);
            text += item;
        }
        text += std::string("</") + c.list + "></Sample>";
        KitSample s;
        // Starts as false so that a throw, which skips the assignment, also fails the check of the
        // result.
        bool read = false;
        EXPECT_NO_THROW(read = KitSampleXml().parseDomainXmlNode(parse(text), s)) << c.list;
        EXPECT_TRUE(read) << c.list;
        EXPECT_EQ(c.count(s), static_cast<size_t>(kChildren)) << c.list;
    }
}

// A vector of integers stored as one comma-separated attribute. Reading does not fail on malformed
// parts; each part between commas yields one number.
TEST(RecordKitTest, JoinedInts)
{
    struct Case {
        const char* xml;
        std::vector<int32_t> levels;
    };
    // An empty part counts as 0, so "1,2," gives three numbers. A part is read up to its first
    // non-digit, with leading blanks and a sign allowed: "12ab" gives 12 and "ab" gives 0. Numbers
    // beyond 32 bits clamp to the nearest limit. The minimum is spelled -2147483647 - 1 because
    // 2147483648 itself does not fit an int.
    const Case cases[] = {
        {"<R Levels=\"1,2,3\"/>", {1, 2, 3}},
        {"<R Levels=\"1,,3\"/>", {1, 0, 3}},
        {"<R Levels=\"1,2,\"/>", {1, 2, 0}},
        {"<R Levels=\"7\"/>", {7}},
        {"<R Levels=\"12ab, -4,+5\"/>", {12, -4, 5}},
        {"<R Levels=\"ab\"/>", {0}},
        {"<R Levels=\"99999999999,-99999999999\"/>", {2147483647, -2147483647 - 1}},
        {"<R Levels=\"\"/>", {}},
        {"<R/>", {}},
    };
    for (const Case& c : cases) {
        KitRegion r;
        // With old content present, the last two rows show that an empty and a missing attribute
        // both empty the list.
        r.setLevels({9, 9});
        ASSERT_TRUE(KitRegionXml().parseDomainXmlNode(parse(c.xml), r)) << c.xml;
        EXPECT_EQ(r.getLevels(), c.levels) << c.xml;
    }
    struct WriteCase {
        std::vector<int32_t> levels;
        const char* text;
    };
    for (const WriteCase& c : {WriteCase{{}, ""}, WriteCase{{0}, "0"}, WriteCase{{1, -2, 3}, "1,-2,3"}}) {
        KitRegion r;
        r.setLevels(c.levels);
        NodePtr n = node("R");
        ASSERT_TRUE(KitRegionXml().createDomainXmlNode(r, n));
        // An empty list must still write the attribute, with empty text. Starting from "missing",
        // the comparison with "" can pass only if getProperty really stored an empty text.
        std::string text = "missing";
        n->getProperty("Levels", text);
        EXPECT_EQ(text, c.text);
    }
}

// Some fields have one number type in the record and another in the XML. Both directions truncate
// toward zero and clamp to 32 bits, and NaN becomes 0; a plain C++ cast of an out-of-range or NaN
// value would be undefined.
TEST(RecordKitTest, RealsAsWholeNumbersAndWholeNumbersReadAsReals)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct WriteCase {
        float startX;
        const char* text;
    };
    // 12.9 gives 12 and -3.7 gives -3, so the fraction is cut off, not rounded. Infinities and
    // 1e20 end at the 32-bit limits.
    const WriteCase writes[] = {{12.9f, "12"},         {-3.7f, "-3"},          {nan, "0"},
                                {inf, "2147483647"},   {-inf, "-2147483648"}, {1e20f, "2147483647"}};
    for (const WriteCase& c : writes) {
        KitRegion r;
        r.setStartX(c.startX);
        r.setEndX(-1e300);
        NodePtr n = node("R");
        ASSERT_TRUE(KitRegionXml().createDomainXmlNode(r, n));
        std::string text;
        n->getProperty("StartX", text);
        EXPECT_EQ(text, c.text) << c.startX;
        n->getProperty("EndX", text);
        EXPECT_EQ(text, "-2147483648");
    }

    struct ReadCase {
        const char* xml;
        float startX;
        int32_t direction;
        uint8_t small;
    };
    // StartX is a float read from whole-number text, so "7.9" stores 7.0. Direction and Small go
    // the other way: "3.7" gives 3, and "300.5" becomes 300 and then 300 - 256 = 44 in the byte.
    // Text that is no number gives 0.
    const ReadCase reads[] = {
        {"<R StartX=\"7.9\" Direction=\"3.7\" Small=\"300.5\"/>", 7.0f, 3, 44},
        {"<R StartX=\"-2\" Direction=\"-2.5\" Small=\"2\"/>", -2.0f, -2, 2},
        {"<R Direction=\"abc\"/>", 0.0f, 0, 0},
        {"<R Direction=\"1e30\"/>", 0.0f, 2147483647, 0},
        {"<R Direction=\"-1e30\"/>", 0.0f, -2147483647 - 1, 0},
        {"<R Direction=\"nan\"/>", 0.0f, 0, 0},
        {"<R/>", 0.0f, 11, 0},  // a missing direction keeps its value (WhenPresent)
    };
    for (const ReadCase& c : reads) {
        KitRegion r;
        // None of the presets is zero, which separates the rows that fall to 0 when missing,
        // StartX and Small, from Direction, which keeps its 11.
        r.setStartX(5.5f);
        r.setDirection(11);
        r.setSmall(9);
        ASSERT_TRUE(KitRegionXml().parseDomainXmlNode(parse(c.xml), r)) << c.xml;
        EXPECT_EQ(r.getStartX(), c.startX) << c.xml;
        EXPECT_EQ(r.getDirection(), c.direction) << c.xml;
        EXPECT_EQ(r.getSmall(), c.small) << c.xml;
    }
}

// Line2 depends on Line1 having been found. Its absence is not a failure: the reader still returns
// true, so the caller cannot see from the result that Line2 was ignored.
TEST(RecordKitTest, RowReadOnlyAfterThePreviousOne)
{
    KitRegion r;
    r.setLine1(address("127.0.0.1", 1));
    r.setLine2(address("127.0.0.2", 2));
    // The second line without the first: neither is read.
    ASSERT_TRUE(KitRegionXml().parseDomainXmlNode(parse("<R><Line2 IP=\"127.0.0.9\"/></R>"), r));
    EXPECT_EQ(r.getLine1().getIP(), "127.0.0.1");
    EXPECT_EQ(r.getLine2().getIP(), "127.0.0.2");
    // Line2 stands before Line1 in the document and both are read, so the mapper's row order
    // decides and not the order of the children.
    ASSERT_TRUE(KitRegionXml().parseDomainXmlNode(
        parse("<R><Line2 IP=\"127.0.0.9\"/><Line1 IP=\"127.0.0.8\"/></R>"), r));
    EXPECT_EQ(r.getLine1().getIP(), "127.0.0.8");
    EXPECT_EQ(r.getLine2().getIP(), "127.0.0.9");
}

// Three outcomes for one list: a missing element is accepted and keeps the items, a bad item makes
// the whole read fail and keeps them too, and a complete list replaces them.
TEST(RecordKitTest, ListOptionalButStrictWhenPresent)
{
    KitRegion r;
    r.setItems(std::vector<KitStrict>(2));
    // Missing: kept, and no failure.
    EXPECT_TRUE(KitRegionXml().parseDomainXmlNode(parse("<R/>"), r));
    EXPECT_EQ(r.getItems().size(), 2u);
    // Present with an item that fails: false, kept.
    MapperLines lines3;
    // The first item lacks only its PeerList, which is reported but tolerated; the empty second
    // item fails at First and brings the whole list down.
    EXPECT_FALSE(KitRegionXml().parseDomainXmlNode(
        parse("<R><ItemList><I First=\"1\" Second=\"2\" Third=\"3\"><Address/></I><I/></ItemList></R>"), r));
    EXPECT_EQ(lines3.take(),
              "getConfigNode NODE_PEER_LIST failed\nparseDomainXmlNode objPeerList failed\n"  // the first item's
              "KitStrictXml::parseDomainXmlNode get First failed \n");                      // the second item's
    EXPECT_EQ(r.getItems().size(), 2u);
    // Present and whole: replaced; an empty list element empties it.
    EXPECT_TRUE(KitRegionXml().parseDomainXmlNode(
        parse("<R><ItemList><I First=\"1\" Second=\"2\" Third=\"3\"><Address/></I></ItemList></R>"), r));
    ASSERT_EQ(r.getItems().size(), 1u);
    EXPECT_EQ(r.getItems()[0].getFirst(), 1);
    EXPECT_TRUE(KitRegionXml().parseDomainXmlNode(parse("<R><ItemList/></R>"), r));
    EXPECT_TRUE(r.getItems().empty());
}

// Capabilities are groups of fields written as child elements with lower-case attributes. Each
// element is written even when disabled, and only an empty unit is left out.
TEST(RecordKitTest, CapabilitiesWritten)
{
    KitAbility a;
    NodePtr n = node("A");
    ASSERT_TRUE(KitAbilityXml().createDomainXmlNode(a, n));
    EXPECT_EQ(print(n), "<A LibId=\"0\" enable=\"false\">\n"
                        "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
                        "\t<DetailGet enable=\"false\" />\n"
                        "\t<Hight enable=\"false\" />\n"
                        "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
                        "\t<CameraShake enable=\"false\" min=\"0\" max=\"0\" />\n"
                        "\t<Angle enable=\"false\" min=\"0.000000\" max=\"0.000000\" />\n"
                        "\t<PixelToRealSize enable=\"false\">\n"
                        "\t\t<RealSize enable=\"false\" />\n"
                        "\t</PixelToRealSize>\n"
                        "</A>\n");

    a.setRegionEnable(true);
    a.setEdgeNum(4);
    a.setMaxRegionNum(8);
    // A single blank is not an empty unit, so it is written and must also survive reading back.
    a.setHightUnit(" ");
    a.setTargetTypeEnable(true);
    a.setTargetTypeMin(-1);
    a.setTargetTypeMax(5);
    a.setTargetTypeUnit("cm");
    a.setAngleMin(1.5f);
    a.setAngleMax(20.0f);
    a.setAngleUnit("deg");
    a.setRealSizeUnit("m");
    // A fresh node; the old one already holds the children of the first write.
    n = node("A");
    ASSERT_TRUE(KitAbilityXml().createDomainXmlNode(a, n));
    EXPECT_EQ(print(n), "<A LibId=\"0\" enable=\"false\">\n"
                        "\t<Region enable=\"true\" edgeNum=\"4\" maxRegionNum=\"8\" />\n"
                        "\t<DetailGet enable=\"false\" />\n"
                        "\t<Hight enable=\"false\" unit=\" \" />\n"
                        "\t<TargetType enable=\"true\" min=\"-1\" max=\"5\" unit=\"cm\" />\n"
                        "\t<CameraShake enable=\"false\" min=\"0\" max=\"0\" />\n"
                        "\t<Angle enable=\"false\" min=\"1.500000\" max=\"20.000000\" unit=\"deg\" />\n"
                        "\t<PixelToRealSize enable=\"false\">\n"
                        "\t\t<RealSize enable=\"false\" unit=\"m\" />\n"
                        "\t</PixelToRealSize>\n"
                        "</A>\n");
    KitAbility back;
    ASSERT_TRUE(KitAbilityXml().parseDomainXmlNode(n, back));
    // 1.5 and 20 are exact in six decimals, so equality is a fair check here.
    EXPECT_EQ(back.getAngleMin(), 1.5f);
    EXPECT_EQ(back.getAngleMax(), 20.0f);
    EXPECT_STREQ(back.getTargetTypeUnit(), "cm");
    EXPECT_STREQ(back.getHightUnit(), " ");
    EXPECT_EQ(back.getTargetTypeMin(), -1);
}

// Three reads cover a capability that is missing, one that is present but lacks attributes, and a
// group whose child is missing. None of them makes the reader fail; only the two required
// attributes can do that, as the next test shows.
TEST(RecordKitTest, CapabilitiesReadWithDefaultsAndLines)
{
    // Only the two required attributes: every capability takes its defaults with its
    // line; the missing group sets its own flag false and reads nothing else.
    KitAbility a;
    a.setTargetTypeUnit("old");
    a.setRealSizeEnable(true);
    a.setPixelToRealSizeEnable(true);
    MapperLines lines4;
    ASSERT_TRUE(KitAbilityXml().parseDomainXmlNode(parse("<AbilityEl LibId=\"3\" enable=\"true\"/>"), a));
    // The lines quote the actual name of the element read, here AbilityEl and A further down. The
    // missing PixelToRealSize group adds no line of its own.
    EXPECT_EQ(lines4.take(),
              "IntelligenceAnalyseAbilityXml::getRegionParam get Region Node In AbilityEl Node Failed! \n"
              "IntelligenceAnalyseAbilityXml Failed! get DetailGet Node In AbilityEl Node failed! can not find this "
              "node! \n"
              "IntelligenceAnalyseAbilityXml Failed! get Hight Node In AbilityEl Node failed! can not find this node! \n"
              "IntelligenceAnalyseAbilityXml Failed! get TargetType Node In AbilityEl Node failed! can not find this "
              "node! \n"
              "IntelligenceAnalyseAbilityXml Failed! get CameraShake Node In AbilityEl Node failed! can not find this "
              "node! \n"
              "IntelligenceAnalyseAbilityXml Failed! get Angle Node In AbilityEl Node failed! can not find this node! "
              "\n");
    EXPECT_EQ(a.getLibId(), 3);
    EXPECT_TRUE(a.getenable());
    // A missing capability also clears its unit; a unit that is present but too long leaves the
    // old one, as the second read shows.
    EXPECT_STREQ(a.getTargetTypeUnit(), "");
    EXPECT_FALSE(a.getPixelToRealSizeEnable());
    EXPECT_TRUE(a.getRealSizeEnable());

    // Thin capabilities: each missing attribute its line; a present text that is no
    // flag reads false without one; "12abc" reads 12; an empty "min" reads 0 silently;
    // a unit that does not fit is refused; only the first child of a name counts.
    a = KitAbility();
    a.setTargetTypeUnit("old");
    MapperLines lines5;
    ASSERT_TRUE(KitAbilityXml().parseDomainXmlNode(
        parse("<A LibId=\"1\" enable=\"1\"><Region maxRegionNum=\"3\"/><DetailGet enable=\"TRUE\" unit=\"x\"/>"
              "<DetailGet enable=\"false\"/><Hight enable=\"1\" unit=\"mm\"/>"
              "<TargetType enable=\"true\" min=\"\" max=\"12abc\" unit=\"0123456789\"/>"
              "<CameraShake unit=\"u\"/><Angle enable=\"true\" min=\"x\" max=\"2.5\"/>"
              "<PixelToRealSize><RealSize enable=\"true\"/></PixelToRealSize></A>"),
        a));
    // Only absent attributes are reported: two of Region and three of CameraShake. Missing units,
    // the missing flag of PixelToRealSize and unusable text such as min="x" pass silently.
    EXPECT_EQ(lines5.take(),
              "IntelligenceAnalyseAbilityXml::getRegionParam get Enable of Region Node In A Node Failed! Default "
              "false! \n"
              "IntelligenceAnalyseAbilityXml::getRegionParam get EdgeNum of Region Node In A Node Failed! Default 0! \n"
              "IntelligenceAnalyseAbilityXml Failed! get Enable of CameraShake Node In A Node failed! Default false! \n"
              "IntelligenceAnalyseAbilityXml Failed! get Min of CameraShake Node In A Node failed! Default 0! \n"
              "IntelligenceAnalyseAbilityXml Failed! get Max of CameraShake Node In A Node failed! Default 0! \n");
    // Being present is enough to satisfy the required row, but "1" is not accepted as true. "TRUE"
    // in DetailGet is, so letter case does not matter.
    EXPECT_FALSE(a.getenable());
    EXPECT_EQ(a.getMaxRegionNum(), 3);
    EXPECT_TRUE(a.getDetailGetEnable());
    EXPECT_FALSE(a.getHightEnable());
    EXPECT_STREQ(a.getHightUnit(), "mm");
    EXPECT_TRUE(a.getTargetTypeEnable());
    EXPECT_EQ(a.getTargetTypeMin(), 0);
    EXPECT_EQ(a.getTargetTypeMax(), 12);
    // Ten characters do not fit, so the setter refuses them and the preset unit stays.
    EXPECT_STREQ(a.getTargetTypeUnit(), "old");
    EXPECT_EQ(a.getAngleMin(), 0.0f);
    EXPECT_EQ(a.getAngleMax(), 2.5f);
    EXPECT_EQ(a.getAngleUnit(), "");
    EXPECT_FALSE(a.getPixelToRealSizeEnable());
    EXPECT_TRUE(a.getRealSizeEnable());

    // The group's children name the group in their lines.
    MapperLines lines6;
    ASSERT_TRUE(KitAbilityXml().parseDomainXmlNode(
        parse("<A LibId=\"1\" enable=\"true\"><Region enable=\"true\" edgeNum=\"1\"/><DetailGet enable=\"true\"/>"
              "<Hight enable=\"true\"/><TargetType enable=\"true\" min=\"1\" max=\"2\"/>"
              "<CameraShake enable=\"true\" min=\"1\" max=\"2\"/><Angle enable=\"true\" min=\"1\" max=\"2\"/>"
              "<PixelToRealSize enable=\"true\"/></A>"),
        a));
    // Everything else is complete, so RealSize gives the only line, and its parent is named as
    // PixelToRealSize and not as A.
    EXPECT_EQ(lines6.take(),
              "IntelligenceAnalyseAbilityXml Failed! get RealSize Node In PixelToRealSize Node failed! can not find "
              "this node! \n");
    EXPECT_TRUE(a.getPixelToRealSizeEnable());
    // It was true after the previous read. A group that is present resets its missing child to
    // false, while a missing group left the child's flag untouched in the first read.
    EXPECT_FALSE(a.getRealSizeEnable());
}

// The reported word is "Enable" although the attribute is "enable", so the text of a line cannot
// be used to look the attribute up. LibId comes first: it is already stored when enable fails, and
// when it is missing itself, enable is not reached.
TEST(RecordKitTest, RequiredAttributeWhoseLineNamesAnotherWord)
{
    KitAbility a;
    MapperLines lines7;
    EXPECT_FALSE(KitAbilityXml().parseDomainXmlNode(parse("<A LibId=\"4\"/>"), a));
    EXPECT_EQ(lines7.take(), "KitAbilityXml::parseDomainXmlNode get Enable failed \n");
    EXPECT_EQ(a.getLibId(), 4);
    MapperLines lines8;
    EXPECT_FALSE(KitAbilityXml().parseDomainXmlNode(parse("<A enable=\"true\"/>"), a));
    EXPECT_EQ(lines8.take(), "KitAbilityXml::parseDomainXmlNode get LibId failed \n");
}
