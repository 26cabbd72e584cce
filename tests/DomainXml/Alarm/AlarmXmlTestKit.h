#pragma once
// Helpers of the alarm and hardware-tree mapper tests: print what an element writer
// wrote in a flat form (no line breaks or indentation between elements), read a text
// with an element reader, and run a mapper through its virtual pair.

#include "Domain/BaseDomain.h"
#include "DomainXml/IDomainXml.h"
#include "DomainXml/XmlTestHelpers.h"

#include <string>

namespace alarm_xml_test {

using xml_test::NodePtr;

inline NodePtr element(const char* tag)
{
    return xml_test::node(tag);
}

inline NodePtr parsed(const std::string& xml)
{
    return xml_test::parse(xml);
}

// The printed element without the line breaks and tabs that separate elements (attribute
// values carry theirs escaped, so none is lost).
inline std::string flat(const NodePtr& node)
{
    std::string out;
    for (char c : xml_test::print(node)) {
        if (c != '\n' && c != '\t')
            out += c;
    }
    return out;
}

// What the element writer of M puts on an element named `tag`.
template <class M, class R>
std::string written(const R& record, const char* tag)
{
    NodePtr node = element(tag);
    EXPECT_TRUE(M().createDomainXmlNode(record, node)) << tag;
    return flat(node);
}

// The element reader of M over a text.
template <class M, class R>
bool readFrom(const std::string& xml, R& record)
{
    return M().parseDomainXmlNode(parsed(xml), record);
}

// What the virtual writer of M puts on an element named `tag` (false: "(refused)").
template <class M>
std::string writtenAny(const BaseDomain& record, const char* tag)
{
    NodePtr node = element(tag);
    M mapper;
    IDomainXml& any = mapper;
    if (!any.createDomainXmlNode(record, node))
        return "(refused)";
    return flat(node);
}

template <class M>
bool readAny(const std::string& xml, BaseDomain& record)
{
    M mapper;
    IDomainXml& any = mapper;
    return any.parseDomainXmlNode(parsed(xml), record);
}

} // namespace alarm_xml_test
