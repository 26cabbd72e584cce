#pragma once
// Checks of a mapper's element form shared by the mapper family tests:
//   - the exact text its element writer gives a default record (the golden text);
//   - that text with a distinct non-default value in every attribute reads back and
//     prints the same (a key written under one name and read under another shows);
//   - an element without attributes or children, read into that filled record, sets
//     every attribute field to its zero again, keeps the member records that the
//     reader keeps when their child is missing (named in `kept`), and empties lists.

#include "DomainXml/DomainXmlNode.h"
#include "DomainXml/XmlTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

namespace form_checks {

using xml_test::NodePtr;

template <class M, class R>
std::string written(const R& record, const char* tag)
{
    NodePtr n = xml_test::node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(record, n));
    return xml_test::print(n);
}

// Reads a text into a record with the mapper's element reader.
template <class M, class R>
bool readText(const std::string& text, R& record)
{
    return M().parseDomainXmlNode(xml_test::parse(text), record);
}

// Every attribute of a printed element given a distinct value of its kind: "0" a
// number, "false" true, "0.000000" a number with a fraction, the empty text a number too.
// Numbers stay below 128, so that 8-bit fields hold them too.
inline std::string fillAttributes(const std::string& text)
{
    static const std::regex attribute("=\"([^\"]*)\"");
    std::string out;
    int next = 11;
    std::size_t last = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), attribute), end; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(text, last, static_cast<std::size_t>(m.position(0)) - last);
        const std::string value = m[1].str();
        char replaced[32];
        if (value == "0")
            std::snprintf(replaced, sizeof replaced, "%d", next);
        else if (value == "0.000000")
            std::snprintf(replaced, sizeof replaced, "%d.500000", next);
        else if (value == "false")
            std::snprintf(replaced, sizeof replaced, "true");
        else if (value.empty())
            std::snprintf(replaced, sizeof replaced, "%d", next);  // digits: joined number lists read it too
        else
            std::snprintf(replaced, sizeof replaced, "%s", value.c_str());
        ++next;
        out += "=\"";
        out += replaced;
        out += "\"";
        last = static_cast<std::size_t>(m.position(0) + m.length(0));
    }
    out.append(text, last, std::string::npos);
    return out;
}

// The printed top-level children of an element, one block of lines each.
struct Block {
    std::string name;
    std::string text;
};

inline std::vector<Block> topLevelBlocks(const std::string& text, std::string& head, std::string& tail)
{
    std::vector<Block> blocks;
    head.clear();
    tail.clear();
    std::size_t pos = 0;
    bool inChildren = false;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string::npos)
            eol = text.size() - 1;
        const std::string line = text.substr(pos, eol - pos + 1);
        pos = eol + 1;
        const bool childStart = line.size() > 2 && line[0] == '\t' && line[1] == '<' && line[2] != '/';
        if (childStart) {
            inChildren = true;
            const std::size_t nameEnd = line.find_first_of(" />", 2);
            blocks.push_back(Block{line.substr(2, nameEnd - 2), line});
        } else if (inChildren && line[0] == '\t') {
            blocks.back().text += line;
        } else if (inChildren) {
            tail += line;
        } else {
            head += line;
        }
    }
    return blocks;
}

// The golden text with the blocks of the kept children taken from the filled text.
inline std::string withKeptChildren(const std::string& golden, const std::string& filled,
                                    const std::vector<std::string>& kept)
{
    std::string head, tail, filledHead, filledTail;
    std::vector<Block> blocks = topLevelBlocks(golden, head, tail);
    const std::vector<Block> filledBlocks = topLevelBlocks(filled, filledHead, filledTail);
    std::string out = head;
    for (const Block& block : blocks) {
        bool keep = false;
        for (const std::string& name : kept)
            keep = keep || name == block.name;
        const Block* source = &block;
        if (keep) {
            for (const Block& f : filledBlocks)
                if (f.name == block.name)
                    source = &f;
        }
        out += source->text;
    }
    return out + tail;
}

template <class M>
void checkForms(const char* tag, const std::string& golden, std::initializer_list<const char*> kept = {})
{
    using R = typename M::RecordType;
    SCOPED_TRACE(tag);
    EXPECT_EQ((written<M>(R(), tag)), golden);

    const std::string filled = fillAttributes(golden);
    R record;
    ASSERT_TRUE((readText<M>(filled, record)));
    EXPECT_EQ((written<M>(record, tag)), filled);

    ASSERT_TRUE(M().parseDomainXmlNode(xml_test::node(tag), record));
    const std::vector<std::string> keptNames(kept.begin(), kept.end());
    EXPECT_EQ((written<M>(record, tag)), withKeptChildren(golden, filled, keptNames));
}

} // namespace form_checks
