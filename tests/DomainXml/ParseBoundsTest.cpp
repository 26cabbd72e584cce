// The bounds a parsed text is held to beside its nesting: the attributes of one element and the
// nodes and attributes of the whole text. Each is checked against what the tool itself writes,
// so that no record of a device or a backup is refused, and against texts just past it.

#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainTypeTable.h"
#include "DomainXml/DomainXmlNode.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <iostream>
#include <memory>
#include <string>

namespace {

struct Counts {
    int mostAttributes = 0;
    std::string where;
    // The default record whose text holds the most nodes and attributes, and their number.
    long mostNodes = 0;
    std::string costliest;
};

long nodesOf(const TiXmlElement& element)
{
    long count = 1;
    for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next())
        ++count;
    for (const TiXmlNode* child = element.FirstChild(); child != nullptr; child = child->NextSibling())
        count += child->ToElement() != nullptr ? nodesOf(*child->ToElement()) : 1;
    return count;
}

void countAttributes(const TiXmlElement& element, const std::string& path, Counts& counts)
{
    int attributes = 0;
    for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next())
        ++attributes;
    const std::string here = path + "/" + element.ValueStr();
    if (attributes > counts.mostAttributes) {
        counts.mostAttributes = attributes;
        counts.where = here;
    }
    for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        countAttributes(*child, here, counts);
}

// The most attributes that any registered mapper writes on one element of a default record.
Counts mostAttributesOfMappers()
{
    Counts counts;
    std::size_t rows = 0;
    const DomainTypeRow* table = domainTypeRows(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        const DomainRegistry::Entry* entry = DomainRegistry::instance().byNumber(table[i].number);
        if (entry == nullptr || entry->makeMapper == nullptr || entry->makeRecord == nullptr)
            continue;
        std::unique_ptr<BaseDomain> record(entry->makeRecord());
        SafePointer<DomainXmlNode> element;
        std::string text;
        if (!domainToXmlNode(entry->row->className, record.get(), element) || !DomainXmlNode::toXmlString(element, text))
            continue;
        TiXmlDocument document;
        document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        if (document.RootElement() == nullptr)
            continue;
        countAttributes(*document.RootElement(), "", counts);
        const long nodes = nodesOf(*document.RootElement());
        if (nodes > counts.mostNodes) {
            counts.mostNodes = nodes;
            counts.costliest = text;
        }
    }
    return counts;
}

TEST(ParseBounds, AttributeBoundStandsAboveEveryMapper)
{
    const Counts counts = mostAttributesOfMappers();
    ASSERT_GT(counts.mostAttributes, 0);
    std::cout << "most attributes: " << counts.mostAttributes << " at " << counts.where << "\n";
    EXPECT_LT(counts.mostAttributes, DomainXmlNode::kMaxAttributes) << counts.where;
}

// The largest reply a device gives: a list of one record per entry of the longest list a device
// keeps (one per stream of each channel: 4 streams of 256 channels, 1,024 entries), each the
// costliest record that any mapper writes, under the body's root. It is read, with room to spare.
TEST(ParseBounds, NodeBoundStandsAboveTheLargestReply)
{
    const Counts counts = mostAttributesOfMappers();
    ASSERT_GT(counts.mostNodes, 0);
    const long entries = 256 * 4;
    std::cout << "costliest record: " << counts.mostNodes << " nodes and attributes; a reply of " << entries
              << " of them: " << entries * counts.mostNodes + 2 << "\n";
    EXPECT_LT(entries * counts.mostNodes * 2, DomainXmlNode::kMaxNodes);
    std::string reply = "<Parameters Version=\"1\">";
    for (long i = 0; i < entries; ++i)
        reply += counts.costliest;
    reply += "</Parameters>";
    SafePointer<DomainXmlNode> element;
    EXPECT_TRUE(DomainXmlNode::fromXmlString(reply, element));
}

std::string elementWithAttributes(int attributes)
{
    std::string text = "<r";
    for (int i = 0; i < attributes; ++i)
        text += " a" + std::to_string(i) + "=\"1\"";
    return text + "/>";
}

std::string rootWithChildren(long children)
{
    std::string text = "<r>";
    for (long i = 0; i < children; ++i)
        text += "<e/>";
    return text + "</r>";
}

// A text is read up to each bound and refused one past it, before the library builds anything
// of it: an element of many attributes costs the library time with the square of their number,
// and a text of many nodes costs it memory far beyond the text's own size.
TEST(ParseBounds, TextsPastABoundAreRefused)
{
    const int attributes = DomainXmlNode::kMaxAttributes;
    const long nodes = DomainXmlNode::kMaxNodes;
    const struct {
        const char* what;
        std::string text;
        bool read;
    } cases[] = {
        {"as many attributes as allowed", elementWithAttributes(attributes), true},
        {"one attribute more", elementWithAttributes(attributes + 1), false},
        {"100,000 attributes", elementWithAttributes(100000), false},
        {"many attributes on a child", "<r><c/>" + elementWithAttributes(attributes + 1) + "</r>", false},
        {"as many nodes as allowed", rootWithChildren(nodes - 1), true},
        {"one node more", rootWithChildren(nodes), false},
        {"nodes and attributes together", "<r a=\"1\">" + rootWithChildren(nodes - 2) + "</r>", false},
        {"texts count as nodes", "<r>" + std::string("x<e/>") + rootWithChildren(nodes - 3) + "</r>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SafePointer<DomainXmlNode> element;
        EXPECT_EQ(DomainXmlNode::fromXmlString(c.text, element), c.read);
    }
}

} // namespace
