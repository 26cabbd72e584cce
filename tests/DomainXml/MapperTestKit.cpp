/*
 * Two kinds of helper for the mapper tests: string functions that build, fill and recombine
 * printed element text, and checks that reach records and mappers only through the factories and
 * the codec. The string functions rely on the printed layout, in which each element starts on its
 * own line and one tab marks one level of depth. The factory checks start from an element name or
 * a type number and follow it to a record, to that record's mapper, into an element and back.
 * Results are reported as test failures, so a caller has no return value to test for success.
 */
#include "MapperTestKit.h"

#include "DomainXml/Codec/DomainCodec.h"
#include "MapperRoundTrip.h"

#include <cstdio>
#include <regex>

namespace mapper_kit {

namespace {

// The printed top-level children of an element, one block of lines each.
struct Block {
    std::string name;
    std::string text;
};

// Splits by indentation alone: a line with exactly one tab before an opening tag starts a block,
// and further tabbed lines, including the child's own closing tag, are added to it. The root's
// closing tag has no tab and goes to the tail. A root printed as "<E />" has no children, so it
// lands wholly in the head.
std::vector<Block> topLevelBlocks(const std::string& text, std::string& head, std::string& tail)
{
    std::vector<Block> blocks;
    head.clear();
    tail.clear();
    std::size_t pos = 0;
    bool inChildren = false;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        // A last line without a line break ends at the last character, which puts pos at the
        // text's size and ends the loop.
        if (eol == std::string::npos)
            eol = text.size() - 1;
        const std::string line = text.substr(pos, eol - pos + 1);
        pos = eol + 1;
        const bool childStart = line.size() > 2 && line[0] == '\t' && line[1] == '<' && line[2] != '/';
        if (childStart) {
            inChildren = true;
            // The name ends at a space, a slash or a closing bracket, so both "<A />" and "<A>"
            // give "A".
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

// A default record of the class that the element name makes, and the mapper that the
// factory makes for its type number; both null when either factory has nothing.
struct FactoryPair {
    std::unique_ptr<BaseDomain> record;
    std::unique_ptr<IDomainXml> mapper;
};

FactoryPair factoryPair(const std::string& name)
{
    FactoryPair pair;
    pair.record.reset(DomainFactory::createSingleDomain(name));
    if (pair.record)
        pair.mapper.reset(DomainXmlFactory::createDomainXml(pair.record->getDomainType()));
    // With the record dropped as well, callers need to test only the record to know that both
    // exist.
    if (!pair.mapper)
        pair.record.reset();
    return pair;
}

} // namespace

std::string flat(const std::string& printed)
{
    std::string out;
    for (char c : printed) {
        if (c != '\n' && c != '\t')
            out += c;
    }
    return out;
}

// Copies the text and swaps only the quoted values. The counter starts at 11 and moves on at every
// attribute, also where no number is used: values "0", "false", "0.000000" and "" in that order
// become "11", "true", "13.500000" and "14". A text therefore stays below 128 with up to 117
// attributes.
std::string fillAttributes(const std::string& text)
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
    // The rest after the last attribute; without any attribute, last is still 0 and this copies
    // the whole text.
    out.append(text, last, std::string::npos);
    return out;
}

// The head, tail and order of children come from the golden text, and only whole child blocks are
// exchanged. With golden children A and B and only A kept, the result has the filled A, with
// everything nested in it, and the golden B.
std::string withKeptChildren(const std::string& golden, const std::string& filled,
                             const std::vector<std::string>& kept)
{
    std::string head, tail, filledHead, filledTail;
    const std::vector<Block> blocks = topLevelBlocks(golden, head, tail);
    const std::vector<Block> filledBlocks = topLevelBlocks(filled, filledHead, filledTail);
    std::string out = head;
    for (const Block& block : blocks) {
        bool keep = false;
        for (const std::string& name : kept)
            keep = keep || name == block.name;
        // The golden block remains the source when the filled text has no child of that name.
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

// A skip equal to the number of attributes matches no index, so the element comes out whole.
// Values and children are inserted as they are, without escaping.
std::string elementText(const char* tag, const std::vector<Attribute>& attributes, std::size_t skip,
                        const std::string& children)
{
    std::string text = std::string("<") + tag;
    for (std::size_t i = 0; i < attributes.size(); ++i)
        if (i != skip)
            text += std::string(" ") + attributes[i].key + "=\"" + attributes[i].value + "\"";
    return text + ">" + children + "</" + tag + ">";
}

// The text is compared as a whole with what the reader printed, so the space before the line break
// counts.
std::string missingLine(const char* mapperName, const std::string& word)
{
    return std::string(mapperName) + "::parseDomainXmlNode get " + word + " failed \n";
}

std::string factoryReadBack(const std::string& name, const std::string& text)
{
    FactoryPair pair = factoryPair(name);
    if (!pair.record)
        return "";
    // An empty text means no read at all, which is how factoryDefault gets the untouched record.
    if (!text.empty()) {
        // EXPECT is used because gtest's ASSERT macros need a function that returns void; after a
        // failed read the record is still written and returned.
        EXPECT_TRUE(pair.mapper->parseDomainXmlNode(parse(text), *pair.record)) << name;
    }
    NodePtr n = node(name.c_str());
    EXPECT_TRUE(pair.mapper->createDomainXmlNode(*pair.record, n)) << name;
    return print(n);
}

std::string factoryDefault(const std::string& name)
{
    return factoryReadBack(name, "");
}

void expectDefaults(const std::vector<DefaultCase>& cases)
{
    for (const DefaultCase& c : cases) {
        EXPECT_EQ(factoryDefault(c.element), c.text) << c.element;
        // The bare element has neither attributes nor children, so reading it must leave a default
        // record at its default text.
        const std::string bare = std::string("<") + c.element + " />";
        EXPECT_EQ(factoryReadBack(c.element, bare), c.text) << c.element << " read from " << bare;
    }
}

// The text ends with a line break, so it can be joined directly into a golden text; a depth of 2
// puts two tabs before the tag.
std::string zeroTime(const char* tag, int depth)
{
    return std::string(static_cast<std::size_t>(depth), '\t') + "<" + tag +
           " TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\""
           " Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n";
}

void expectNoProblems()
{
    for (const std::string& problem : DomainRegistry::instance().problems())
        ADD_FAILURE() << problem;
}

// The numbers come from the registration function itself, and each is followed from number to name
// to record and back to the number. A failed ASSERT leaves the whole function, so the numbers
// after it go unchecked.
void expectFamilyRegistered(void (*registerFamily)(DomainRegistrar&), std::size_t count)
{
    expectNoProblems();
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
        // The codec reads into a record it is handed, so a fresh one is made by name first.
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

// Works by index because each row is also tested against the row after it.
void expectRegisteredClasses(const std::vector<RegisteredClass>& classes)
{
    expectNoProblems();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const RegisteredClass& c = classes[i];
        SCOPED_TRACE(c.element);
        std::unique_ptr<BaseDomain> single(DomainFactory::createSingleDomain(c.element));
        ASSERT_TRUE(single != nullptr);
        EXPECT_EQ(single->getDomainType(), c.number);
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomainList(c.listName));
        ASSERT_TRUE(list != nullptr);
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(c.number));
        ASSERT_TRUE(mapper != nullptr);

        // The two tags differ from each other, so at most one could equal the class's item tag.
        // Finding that tag on both written items shows that the reader takes items by position and
        // the writer names them itself.
        const NodePtr in = parse("<In><First /><Second /></In>");
        ASSERT_TRUE(mapper->parseDomainXmlNode(in, *list));
        NodePtr out = node(c.listName);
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
        const RegisteredClass& other = classes[(i + 1) % classes.size()];
        // The last row wraps round to the first, so a table of one row meets itself here. A class
        // cannot be expected to refuse its own number, so the refusal checks are skipped.
        if (other.number == c.number)
            continue;
        std::unique_ptr<BaseDomain> otherSingle(DomainFactory::createSingleDomain(other.element));
        std::unique_ptr<BaseDomain> otherList(DomainFactory::createDomainList(other.listName));
        ASSERT_TRUE(otherSingle != nullptr && otherList != nullptr);
        // Both refused writes get the same element, and the print at the end shows whether either
        // left an attribute or child on it.
        NodePtr untouched = node(c.element);
        EXPECT_FALSE(mapper->createDomainXmlNode(*otherSingle, untouched));
        EXPECT_FALSE(mapper->createDomainXmlNode(*otherList, untouched));
        // The same element was read without trouble into the class's own list above, so a refusal
        // here comes from the record's type and not from the text.
        EXPECT_FALSE(mapper->parseDomainXmlNode(in, *otherSingle));
        EXPECT_FALSE(mapper->parseDomainXmlNode(in, *otherList));
        EXPECT_EQ(print(untouched), std::string("<") + c.element + " />\n");
    }
}

} // namespace mapper_kit
