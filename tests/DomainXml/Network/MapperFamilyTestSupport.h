#pragma once
// Helpers of the device and network mapper tests: print what a mapper writes, read a
// text through a mapper with its console lines captured, and check that a family's
// mappers are reachable from the factories and the codec.

#include "Domain/BaseDomain.h"
#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainXmlFactory.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/MapperRoundTrip.h"
#include "XmlTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace family_test {

using xml_test::NodePtr;

// The element that the mapper's element writer fills, printed.
template <class M, class R>
std::string written(const R& record, const char* tag)
{
    NodePtr n = xml_test::node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(record, n));
    return xml_test::print(n);
}

// The list writer over items, under a list element.
template <class M, class R>
std::string writtenList(const std::vector<R>& items, const char* tag = "List")
{
    NodePtr n = xml_test::node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(items, n));
    return xml_test::print(n);
}

// Reads the text through the mapper's element reader; `lines` receives the lines it
// handed to the debug print (none expected when null).
template <class M, class R>
bool read(const std::string& text, R& record, std::string* lines = nullptr)
{
    NodePtr n = xml_test::parse(text);
    xml_test::MapperLines seen;
    const bool ok = M().parseDomainXmlNode(n, record);
    const std::string printed = seen.take();
    if (lines != nullptr)
        *lines = printed;
    else
        EXPECT_EQ(printed, "") << text;
    return ok;
}

// The list reader through the virtual operation, into a list record.
template <class M, class R>
bool readList(const std::string& text, DomainVectorContainer<R>& list)
{
    NodePtr n = xml_test::parse(text);
    return M().parseDomainXmlNode(n, static_cast<BaseDomain&>(list));
}

// Every mapper of the family is the factory's mapper of its number, its element name
// makes its record, and a default record goes through the codec and back.
inline void expectFamilyRegistered(void (*registerFamily)(DomainRegistrar&), std::size_t count)
{
    EXPECT_TRUE(DomainRegistry::instance().problems().empty());
    const std::vector<int> types = mapper_round_trip::mapperTypesOf(registerFamily);
    EXPECT_EQ(types.size(), count);
    for (int type : types) {
        std::string name;
        ASSERT_TRUE(DomainFactory::getDomainName(type, name)) << type;
        std::unique_ptr<BaseDomain> record(DomainFactory::createSingleDomain(name));
        ASSERT_TRUE(record != nullptr) << name;
        EXPECT_EQ(record->getDomainType(), type) << name;
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(type));
        EXPECT_TRUE(mapper != nullptr) << name;
        NodePtr n;
        ASSERT_TRUE(domainToXmlNode(name, record.get(), n)) << name;
        std::unique_ptr<BaseDomain> back(DomainFactory::createSingleDomain(name));
        std::string tag;
        EXPECT_TRUE(domainFromXmlNode(n, tag, back.get())) << name;
        EXPECT_EQ(tag, name);
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomain(name + "List"));
        ASSERT_TRUE(list != nullptr) << name;
        NodePtr ln;
        EXPECT_TRUE(domainToXmlNode(name + "List", list.get(), ln)) << name;
    }
}

} // namespace family_test
