#pragma once
// Checks shared by the tests of the display and recorder mapper families: a record
// written by its mapper's element writer and printed, an element text read by the element
// reader, and one walk through the factories for each registered class (its element and
// list names, the tag of the list writer's items, the refusal of other records).

#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainXmlFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/XmlTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rd_checks {

using xml_test::NodePtr;

// The element writer on an element named tag, printed.
template <class M, class R>
std::string writtenBy(const R& record, const char* tag)
{
    NodePtr n = xml_test::node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(record, n));
    return xml_test::print(n);
}

// The element reader on the element of a text.
template <class M, class R>
bool readBy(const std::string& text, R& record)
{
    return M().parseDomainXmlNode(xml_test::parse(text), record);
}

// The list writer of M on a list element, printed.
template <class M, class R>
std::string writtenListBy(const std::vector<R>& records, const char* tag)
{
    NodePtr n = xml_test::node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(records, n));
    return xml_test::print(n);
}

// One registered class as the factories know it.
struct Registered {
    int number;
    const char* element;   // the single record's element name
    const char* listName;  // the list record's element name
    const char* item;      // the tag of the items that the list writer appends
};

// For each class: the element name makes a record of its number, the list name an empty
// list record; a list element with two items of other tags, read through the mapper's
// virtual reader, gives two records that its virtual writer puts back as two items of
// the class's item tag; a list record of another element type and a record of another
// number are refused both ways, leaving the element without children.
inline void expectRegisteredClasses(const std::vector<Registered>& classes)
{
    EXPECT_TRUE(DomainRegistry::instance().problems().empty());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const Registered& c = classes[i];
        SCOPED_TRACE(c.element);
        std::unique_ptr<BaseDomain> single(DomainFactory::createSingleDomain(c.element));
        ASSERT_TRUE(single != nullptr);
        EXPECT_EQ(single->getDomainType(), c.number);
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomainList(c.listName));
        ASSERT_TRUE(list != nullptr);
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(c.number));
        ASSERT_TRUE(mapper != nullptr);

        const NodePtr in = xml_test::parse("<In><First /><Second /></In>");
        ASSERT_TRUE(mapper->parseDomainXmlNode(in, *list));
        NodePtr out = xml_test::node(c.listName);
        ASSERT_TRUE(mapper->createDomainXmlNode(*list, out));
        std::vector<NodePtr> items;
        out->getChildNodes(items);
        ASSERT_EQ(items.size(), 2u);
        for (const NodePtr& item : items) {
            std::string tag;
            item->getName(tag);
            EXPECT_EQ(tag, c.item);
        }

        // Another class of the table: neither its record nor its list record passes.
        const Registered& other = classes[(i + 1) % classes.size()];
        if (other.number == c.number)
            continue;
        std::unique_ptr<BaseDomain> otherSingle(DomainFactory::createSingleDomain(other.element));
        std::unique_ptr<BaseDomain> otherList(DomainFactory::createDomainList(other.listName));
        ASSERT_TRUE(otherSingle != nullptr && otherList != nullptr);
        NodePtr untouched = xml_test::node(c.element);
        EXPECT_FALSE(mapper->createDomainXmlNode(*otherSingle, untouched));
        EXPECT_FALSE(mapper->createDomainXmlNode(*otherList, untouched));
        EXPECT_FALSE(mapper->parseDomainXmlNode(in, *otherSingle));
        EXPECT_FALSE(mapper->parseDomainXmlNode(in, *otherList));
        EXPECT_EQ(xml_test::print(untouched), std::string("<") + c.element + " />\n");
    }
}

} // namespace rd_checks
