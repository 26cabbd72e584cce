#include "KitSampleRecords.h"

#include <gtest/gtest.h>

#include "XmlTestHelpers.h"

namespace {

using namespace xml_test;

InetAddr address(const char* ip, uint16_t port)
{
    InetAddr a;
    a.setIP(ip);
    a.setPORT(port);
    a.setIPProtoVer(1);
    return a;
}

KitSample filledSample()
{
    KitSample s;
    s.setFlag(false);
    s.setCount(42);
    s.setSmall(200);
    s.setPort(65535);
    s.setOffset(-3);
    s.setLength((int64_t(1) << 32) + 5);
    s.setRatio(1.5f);
    s.setPrecise(-2.25);
    s.setName("cam <1>");
    s.setCode("12345678");
    s.setMode(SampleMode::On);
    s.setAddress(address("10.0.0.1", 554));
    s.setPeers({address("127.0.0.1", 1), address("127.0.0.2", 2)});
    s.setIds({3, 1, 2});
    s.setTags({"b", "a"});
    s.setKeys({"y", "x"});
    s.setAttributes({{"b", "2"}, {"a", "1"}});
    return s;
}

} // namespace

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
    EXPECT_EQ(s.getAddress().getDomainType(), 144);
    EXPECT_TRUE(s.getPeers().empty());

    KitDerived d;
    EXPECT_EQ(d.getDomainType(), 90011);
    KitBase b;
    EXPECT_EQ(b.getDomainType(), 90010);
}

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

    target = target;
    EXPECT_EQ(target.getExtra(), "x");

    // A list of the base keeps only the base part, with the base's number.
    DomainVectorContainer<KitBase> list(std::vector<KitBase>(1, d));
    EXPECT_EQ(list.getElementType(), 90010);
    EXPECT_EQ(list.elements[0].getDomainType(), 90010);
}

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

TEST(RecordKitTest, WritesEveryKindInTableOrder)
{
    NodePtr n = node("Sample");
    KitSampleXml mapper;
    ASSERT_TRUE(mapper.createDomainXmlNode(filledSample(), n));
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
    EXPECT_TRUE(back.getAddress() == source.getAddress());
    ASSERT_EQ(back.getPeers().size(), 2u);
    EXPECT_TRUE(back.getPeers()[1] == source.getPeers()[1]);
    EXPECT_EQ(back.getIds(), source.getIds());
    EXPECT_EQ(back.getTags(), source.getTags());
    EXPECT_EQ(back.getKeys(), source.getKeys());
    EXPECT_EQ(back.getAttributes(), source.getAttributes());
}

TEST(RecordKitTest, NarrowAndWideIntegersOnTheWire)
{
    struct Case {
        const char* attribute;
        const char* text;
        int64_t expected;
    };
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

TEST(RecordKitTest, LenientReaderGivesZeroValuesAndKeepsNested)
{
    KitSample s = filledSample();
    KitSampleXml mapper;
    ASSERT_TRUE(mapper.parseDomainXmlNode(node("Sample"), s));
    // Scalars take their kind's zero, not the constructor's defaults.
    EXPECT_FALSE(s.getFlag());
    EXPECT_EQ(s.getCount(), 0);
    EXPECT_EQ(s.getRatio(), 0.0f);
    EXPECT_EQ(s.getName(), "");
    EXPECT_STREQ(s.getCode(), "");
    EXPECT_EQ(s.getMode(), SampleMode::Off);
    // A missing nested record is kept; a missing record list empties the member;
    // missing plain-value lists and maps are kept.
    EXPECT_EQ(s.getAddress().getIP(), "10.0.0.1");
    EXPECT_TRUE(s.getPeers().empty());
    EXPECT_EQ(s.getIds().size(), 3u);
    EXPECT_EQ(s.getTags().size(), 2u);
    EXPECT_EQ(s.getKeys().size(), 2u);
    EXPECT_EQ(s.getAttributes().size(), 2u);
}

TEST(RecordKitTest, PlainValueListsSkipItemsWithoutTheAttribute)
{
    KitSample s = filledSample();
    NodePtr n = parse("<Sample><IdList><Id Id=\"9\"/><Id/><Other Id=\"5\"/><Id Id=\"8\"/></IdList>"
                      "<TagList/></Sample>");
    ASSERT_TRUE(KitSampleXml().parseDomainXmlNode(n, s));
    EXPECT_EQ(s.getIds(), (std::vector<int32_t>{9, 8}));
    EXPECT_EQ(s.getTags().size(), 2u);  // a list element without items keeps the old values
}

TEST(RecordKitTest, FixedTextTooLongOnReadingIsRefused)
{
    KitSample s;
    NodePtr n = node("Sample");
    n->setProperty("Code", "far too long");
    KitSampleXml().parseDomainXmlNode(n, s);
    EXPECT_STREQ(s.getCode(), "abc");
}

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
    EXPECT_FALSE(KitStrictXml().parseDomainXmlNode(n, s));
}

TEST(RecordKitTest, ListKeptOnFailureWriteOnlyAndWhenPresent)
{
    KitStrict s;
    s.setPeers({address("127.0.0.1", 1)});
    s.setLabel("label");
    NodePtr n = parse("<S First=\"1\" Second=\"2\" Third=\"3\" Label=\"other\"><Address IP=\"127.0.0.9\"/></S>");
    MapperLines lines;
    EXPECT_TRUE(KitStrictXml().parseDomainXmlNode(n, s));
    EXPECT_EQ(lines.take(),
              "getConfigNode NODE_PEER_LIST failed\nparseDomainXmlNode objPeerList failed\n");
    EXPECT_EQ(s.getPeers().size(), 1u);        // kept: the list reader failed
    EXPECT_EQ(s.getLabel(), "label");          // written only, never read
    EXPECT_EQ(s.getOptional(), 5);             // absent: left as it was
    EXPECT_EQ(s.getAddress().getIP(), "127.0.0.9");

    n = parse("<S First=\"1\" Second=\"2\" Third=\"3\" Optional=\"0\"><Address/><PeerList/></S>");
    EXPECT_TRUE(KitStrictXml().parseDomainXmlNode(n, s));
    EXPECT_TRUE(s.getPeers().empty());
    EXPECT_EQ(s.getOptional(), 0);
}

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
    // Without its base child the reader fails.
    EXPECT_FALSE(KitRuleXml().parseDomainXmlNode(parse("<R IsGetDetail=\"true\"/>"), back));
}

TEST(RecordKitTest, VirtualPairWithListsAndTypeCheck)
{
    DomainVectorContainer<KitSample> list(std::vector<KitSample>(3));
    list.elements[1].setCount(11);
    NodePtr n = node("SampleList");
    KitSampleXml mapper;
    ASSERT_TRUE(mapper.createDomainXmlNode(static_cast<const BaseDomain&>(list), n));
    std::vector<NodePtr> children;
    n->getChildNodes(children);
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

TEST(RecordKitTest, FailingListItemLeavesListRecordUntouched)
{
    DomainVectorContainer<KitStrict> list(std::vector<KitStrict>(2));
    NodePtr n = parse("<L><A First=\"1\" Second=\"2\" Third=\"3\"><Address/></A>"
                      "<B First=\"1\"/><C First=\"1\" Second=\"2\" Third=\"3\"><Address/></C></L>");
    MapperLines lines;
    EXPECT_FALSE(KitStrictXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(list)));
    lines.take();
    EXPECT_EQ(list.elements.size(), 2u);
    EXPECT_EQ(list.elements[0].getFirst(), 0);

    // The list reader itself keeps the items read before the failure.
    std::vector<KitStrict> items;
    MapperLines moreLines;
    EXPECT_FALSE(KitStrictXml().parseDomainXmlNode(n, items));
    moreLines.take();
    EXPECT_EQ(items.size(), 1u);
}

TEST(RecordKitTest, UpperSnakeCaseOfListKeys)
{
    EXPECT_EQ(domain_xml::upperSnakeCase("MonitorAbilityList"), "MONITOR_ABILITY_LIST");
    EXPECT_EQ(domain_xml::upperSnakeCase("OSDInfoList"), "OSD_INFO_LIST");
    EXPECT_EQ(domain_xml::upperSnakeCase("PTZActionParamList"), "PTZ_ACTION_PARAM_LIST");
    EXPECT_EQ(domain_xml::upperSnakeCase("SMTPActionParamList"), "SMTP_ACTION_PARAM_LIST");
    EXPECT_EQ(domain_xml::upperSnakeCase("FileSystemAbilityList"), "FILE_SYSTEM_ABILITY_LIST");
}
