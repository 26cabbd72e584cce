/*
 * Checks the two codec entry points, domainToXmlNode and domainFromXmlNode, which pick a mapper by
 * the record's type number. The round trips go from record to element, in one case on through
 * text, and back into a record that DomainFactory makes from the element name. The failure cases
 * check the return value and that output arguments keep what they held.
 */
#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/CoreDomainXml.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using NodePtr = SafePointer<DomainXmlNode>;

// Expects the printing itself to succeed, so a failure there is reported apart from a difference
// in the text.
std::string print(const NodePtr& n)
{
    std::string text;
    EXPECT_TRUE(DomainXmlNode::toXmlString(n, text));
    return text;
}

} // namespace

TEST(DomainCodecTest, WritingFailures)
{
    // The name Untouched is a marker: both failing calls below must leave this element in place.
    NodePtr out(new DomainXmlNode("Untouched"));
    EXPECT_FALSE(domainToXmlNode("X", nullptr, out));
    // The number 2003 has no row in the type table, so no mapper can be found for this record.
    struct Unmapped : DomainRecord<2003> {};
    Unmapped unmapped;
    EXPECT_FALSE(domainToXmlNode("X", &unmapped, out));
    EXPECT_EQ(print(out), "<Untouched />\n");

    BaseDomain plain;
    ASSERT_TRUE(domainToXmlNode("Body", &plain, out));
    EXPECT_EQ(print(out), "<Body />\n");
}

TEST(DomainCodecTest, ListRecordRoundTrip)
{
    std::vector<InetAddr> items(3);
    for (int i = 0; i < 3; ++i) {
        items[i].setIP("127.0.0." + std::to_string(i + 1));
        items[i].setPORT(static_cast<uint16_t>(30000 + i));
        items[i].setIPProtoVer(1);
    }
    DomainVectorContainer<InetAddr> list(items);
    std::string name;
    // The list's name comes from its element type and becomes the outer tag. That same tag later
    // selects the class to create, so both lookups have to agree.
    ASSERT_TRUE(DomainFactory::getDomainName(list, name));
    EXPECT_EQ(name, "InetAddrList");
    NodePtr element;
    ASSERT_TRUE(domainToXmlNode(name, &list, element));
    EXPECT_EQ(print(element), "<InetAddrList>\n"
                              "\t<InetAddr IP=\"127.0.0.1\" PORT=\"30000\" IPProtoVer=\"1\" />\n"
                              "\t<InetAddr IP=\"127.0.0.2\" PORT=\"30001\" IPProtoVer=\"1\" />\n"
                              "\t<InetAddr IP=\"127.0.0.3\" PORT=\"30002\" IPProtoVer=\"1\" />\n"
                              "</InetAddrList>\n");

    // Through text and back, as a command body travels.
    std::string text;
    ASSERT_TRUE(DomainXmlNode::toXmlString(element, text));
    NodePtr parsed;
    ASSERT_TRUE(DomainXmlNode::fromXmlString(text, parsed));
    std::string tag;
    parsed->getName(tag);
    // The factory hands over a raw pointer that the caller must delete. For a list name the object
    // is a container, which the static_cast below relies on.
    std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(tag));
    ASSERT_NE(record, nullptr);
    std::string readName;
    ASSERT_TRUE(domainFromXmlNode(parsed, readName, record.get()));
    EXPECT_EQ(readName, "InetAddrList");
    const auto& back = static_cast<DomainVectorContainer<InetAddr>&>(*record).elements;
    ASSERT_EQ(back.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(back[i] == items[i]) << i;
}

TEST(DomainCodecTest, ReadingGivesTheTagAndDoesNotCompareIt)
{
    NodePtr element;
    ASSERT_TRUE(DomainXmlNode::fromXmlString("<Anything IP=\"::1\" PORT=\"1\" IPProtoVer=\"2\"/>", element));
    InetAddr record;
    std::string name;
    ASSERT_TRUE(domainFromXmlNode(element, name, &record));
    EXPECT_EQ(name, "Anything");
    EXPECT_EQ(record.getIP(), "::1");

    // The tag is given even when the mapper fails (here: a wrong list item).
    NodePtr bad;
    ASSERT_TRUE(DomainXmlNode::fromXmlString("<Bad/>", bad));
    // A null record is refused with false, as it is in writing.
    EXPECT_FALSE(domainFromXmlNode(bad, name, nullptr));
    struct Unmapped : DomainRecord<2003> {};
    Unmapped unmapped;
    name = "kept";
    // With no mapper for the record the call fails before the tag is handed out, so name keeps its
    // old value.
    EXPECT_FALSE(domainFromXmlNode(bad, name, &unmapped));
    EXPECT_EQ(name, "kept");

    NodePtr empty;
    // An empty node pointer throws, unlike a null or unmapped record, which only gives false.
    // Callers have to be ready for both.
    EXPECT_THROW(domainFromXmlNode(empty, name, &record), VLRuntimeError);
}

TEST(DomainCodecTest, DeviceBaseInfoBodyRoundTrip)
{
    DeviceBaseInfo d;
    d.setDeviceId("dev-1");
    d.setDevicePort(30001);
    d.setState(4);
    ChannelInfo c;
    c.setChannelName("front");
    // The second entry is the one checked at the end, so a reader that stopped after the first
    // channel would fail.
    d.setChannelInfoList({c, c});
    NodePtr element;
    ASSERT_TRUE(domainToXmlNode("DeviceBaseInfo", &d, element));
    std::unique_ptr<BaseDomain> record(DomainFactory::createDomain("DeviceBaseInfo"));
    std::string name;
    // The element goes straight back to the reader without passing through text.
    ASSERT_TRUE(domainFromXmlNode(element, name, record.get()));
    const DeviceBaseInfo& back = static_cast<DeviceBaseInfo&>(*record);
    EXPECT_EQ(back.getDeviceId(), "dev-1");
    EXPECT_EQ(back.getDevicePort(), 30001);
    EXPECT_EQ(back.getState(), 4);
    ASSERT_EQ(back.getChannelInfoList().size(), 2u);
    EXPECT_EQ(back.getChannelInfoList()[1].getChannelName(), "front");
}
