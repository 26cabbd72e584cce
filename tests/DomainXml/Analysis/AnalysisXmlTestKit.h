#pragma once
// Helpers of the analysis and fisheye mapper tests: write a record with a mapper's
// element writer and print it, read a text with its element reader and keep the lines
// it gave the debug print (held back there, never printed).

#include "DomainXml/XmlTestHelpers.h"
#include "DomainXml/IDomainXml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace analysis_test {

using xml_test::NodePtr;
using xml_test::node;
using xml_test::parse;
using xml_test::print;

// The element that M's element writer fills from the record, printed.
template <class M, class R>
std::string written(const R& record, const char* tag)
{
    NodePtr n = node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(record, n)) << tag;
    return print(n);
}

// What one element reader answered and the lines it gave.
struct Read {
    bool ok;
    std::string printed;
};

template <class M, class R>
Read readInto(const std::string& text, R& record)
{
    NodePtr n = parse(text);
    xml_test::MapperLines lines;
    const bool ok = M().parseDomainXmlNode(n, record);
    return Read{ok, lines.take()};
}

// The same through the mapper's virtual reader, as the codec calls it.
template <class M>
Read readAny(const std::string& text, BaseDomain& record)
{
    NodePtr n = parse(text);
    xml_test::MapperLines lines;
    M mapper;
    IDomainXml& any = mapper;
    const bool ok = any.parseDomainXmlNode(n, record);
    return Read{ok, lines.take()};
}

// One attribute of a strict element: its name, a value, and the word its missing line
// names (empty: the name itself).
struct Attribute {
    const char* key;
    const char* value;
    const char* word;
};

inline std::string elementText(const char* tag, const std::vector<Attribute>& attributes, std::size_t skip,
                               const std::string& children)
{
    std::string text = std::string("<") + tag;
    for (std::size_t i = 0; i < attributes.size(); ++i)
        if (i != skip)
            text += std::string(" ") + attributes[i].key + "=\"" + attributes[i].value + "\"";
    return text + ">" + children + "</" + tag + ">";
}

// Reads the element with all attributes (true, silent but for what `linesWhenWhole`
// expects), then once without each of them in turn: false, with the mapper's one line
// for it, unless `quiet` holds that attribute's name.
template <class M, class R>
void expectRequiredInOrder(const char* mapperName, const std::vector<Attribute>& attributes,
                           const std::string& children = "", const std::string& linesWhenWhole = "",
                           const std::vector<std::string>& quiet = {})
{
    R whole;
    const Read r = readInto<M>(elementText("E", attributes, attributes.size(), children), whole);
    EXPECT_TRUE(r.ok) << mapperName;
    EXPECT_EQ(r.printed, linesWhenWhole) << mapperName;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        R record;
        const Read missing = readInto<M>(elementText("E", attributes, i, children), record);
        EXPECT_FALSE(missing.ok) << mapperName << " without " << attributes[i].key;
        const bool silent = std::find(quiet.begin(), quiet.end(), attributes[i].key) != quiet.end();
        const std::string word = attributes[i].word != nullptr ? attributes[i].word : attributes[i].key;
        EXPECT_EQ(missing.printed,
                  silent ? std::string() : std::string(mapperName) + "::parseDomainXmlNode get " + word + " failed \n")
            << mapperName << " without " << attributes[i].key;
    }
}

} // namespace analysis_test
