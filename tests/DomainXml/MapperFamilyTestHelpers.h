#pragma once
// Helpers of the mapper family tests: a record written by a mapper's element writer and
// printed, a text read by its element reader, and the same through the factories (the
// element name makes the record, its type number the mapper).

#include "Domain/BaseDomain.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainXmlFactory.h"
#include "DomainXml/IDomainXml.h"

#include "XmlTestHelpers.h"

#include <memory>
#include <string>

namespace mapper_test {

using xml_test::NodePtr;

// The element that M's element writer fills from `record`, printed.
template <class M, class R>
std::string written(const R& record, const char* tag = "E")
{
    NodePtr n = xml_test::node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(record, n));
    return xml_test::print(n);
}

// Reads `text` into `record` with M's element reader; answers the reader's answer.
template <class M, class R>
bool readText(const std::string& text, R& record)
{
    return M().parseDomainXmlNode(xml_test::parse(text), record);
}

// A record read from `text` by M into a default record (or into `start`).
template <class M, class R = typename M::RecordType>
R readFrom(const std::string& text, R start = R())
{
    EXPECT_TRUE(readText<M>(text, start)) << text;
    return start;
}

// The element that M's list writer fills from `records`, printed.
template <class M, class R>
std::string writtenList(const std::vector<R>& records, const char* tag = "L")
{
    NodePtr n = xml_test::node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(records, n));
    return xml_test::print(n);
}

// A default record of the class that the element name makes, and the mapper that the
// factory makes for its type number; both null when either factory has nothing.
struct FactoryPair {
    std::unique_ptr<BaseDomain> record;
    std::unique_ptr<IDomainXml> mapper;
};

inline FactoryPair factoryPair(const std::string& name)
{
    FactoryPair pair;
    pair.record.reset(DomainFactory::createSingleDomain(name));
    if (pair.record)
        pair.mapper.reset(DomainXmlFactory::createDomainXml(pair.record->getDomainType()));
    if (!pair.mapper)
        pair.record.reset();
    return pair;
}

// `text` (when given) read through the factory mapper into a default record of the
// element's class, and that record written on an element of that name; "" when either
// factory has nothing.
inline std::string factoryReadBack(const std::string& name, const std::string& text)
{
    FactoryPair pair = factoryPair(name);
    if (!pair.record)
        return "";
    if (!text.empty()) {
        EXPECT_TRUE(pair.mapper->parseDomainXmlNode(xml_test::parse(text), *pair.record)) << name;
    }
    NodePtr n = xml_test::node(name.c_str());
    EXPECT_TRUE(pair.mapper->createDomainXmlNode(*pair.record, n)) << name;
    return xml_test::print(n);
}

// A default record of the class that the element name makes, written through the mapper
// that the factory makes for its type number.
inline std::string factoryDefault(const std::string& name)
{
    return factoryReadBack(name, "");
}

// A date and time of zeros as the child `tag`, indented by `depth` tabs.
inline std::string zeroTime(const char* tag, int depth = 1)
{
    return std::string(static_cast<std::size_t>(depth), '\t') + "<" + tag +
           " TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\""
           " Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n";
}

// One default element of a family's table of cases: the element name (which makes the
// class) and the text its default record is written as.
struct DefaultCase {
    const char* element;
    std::string text;
};

inline void expectDefaults(const std::vector<DefaultCase>& cases)
{
    for (const DefaultCase& c : cases) {
        EXPECT_EQ(factoryDefault(c.element), c.text) << c.element;
        // An element without attributes or children reads as the default record again.
        const std::string bare = std::string("<") + c.element + " />";
        EXPECT_EQ(factoryReadBack(c.element, bare), c.text) << c.element << " read from " << bare;
    }
}

} // namespace mapper_test
