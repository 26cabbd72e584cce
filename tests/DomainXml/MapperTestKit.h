#pragma once
// The kit of the mapper tests: one set of words for what every mapper family's test does.
//
//   Elements node(tag), parse(text), print(node); MapperLines collects the mappers' lines
//   Writing  written<M>(record, tag)       M's element writer on an element `tag`, printed
//            writtenList<M>(records, tag)  M's list writer, printed
//            writtenAny<M>(record, tag)    M's virtual writer, as the codec calls it
//                                          ("(refused)" when it answers false)
//            flat(text)                    a printed text without the breaks between elements
//   Reading  read<M>(text, record)         M's element reader; a Read: what it answered and
//                                          the lines it gave the debug print
//            readAny<M>(text, record)      the same through M's virtual reader
//            readSilent<M>(text, record)   read() that must print nothing; the answer
//            readFrom<M>(text[, start])    the record read into a default record (or `start`)
//   Forms    checkForms<M>(tag, golden)    golden default text, every attribute read back,
//                                          an empty element resets the record
//            expectRequiredInOrder<M>(...) each attribute of a strict element required, with
//                                          the reader's line naming it
//            expectDefaults(cases)         default records made and written by the factories
//   Family   expectNoProblems()            the registry found nothing wrong
//            expectRegistered<M>(element)  M is the mapper of its number, the element makes
//                                          its record
//            expectNestedOnly<M>()         M has no factory entry (only its parents reach it)
//            expectFamilyRegistered(f, n)  the n mappers a registration function registers,
//                                          through the factories and the codec
//            expectRegisteredClasses(rows) list names, list item tags and refusals of the
//                                          records of other classes
//
// The round trip of every field (MapperRoundTrip.h) completes it.

#include "Domain/BaseDomain.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainXmlFactory.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/DomainXmlNode.h"
#include "DomainXml/IDomainXml.h"
#include "Technic/DebugPrint.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace mapper_kit {

// ---- Elements ------------------------------------------------------------------------

// An element handle; a new element, a printed element, the element of a text.
using NodePtr = SafePointer<DomainXmlNode>;

inline NodePtr node(const char* name)
{
    return NodePtr(new DomainXmlNode(name));
}

inline std::string print(const NodePtr& n)
{
    std::string text;
    EXPECT_TRUE(DomainXmlNode::toXmlString(n, text));
    return text;
}

inline NodePtr parse(const std::string& text)
{
    NodePtr n;
    EXPECT_TRUE(DomainXmlNode::fromXmlString(text, n)) << text;
    return n;
}

// The mappers' lines while it lives: it collects what they hand to the levelled debug
// print, and takes standard output, which must stay empty (the lines are held back there).
// One made while another lives shares the outer one's collection: it answers the lines
// given since it was made, and the outer one still answers them all.
class MapperLines {
public:
    MapperLines()
    {
        if (depth()++ > 0) {
            m_start = collected().size();
            m_capturing = false;
            return;
        }
        collected().clear();
        m_previous = setDebugPrintObserver(&collect);
        testing::internal::CaptureStdout();
        m_outermost = true;
    }
    ~MapperLines()
    {
        --depth();
        if (!m_outermost)
            return;
        if (m_capturing)
            testing::internal::GetCapturedStdout();
        setDebugPrintObserver(m_previous);
    }
    MapperLines(const MapperLines&) = delete;
    MapperLines& operator=(const MapperLines&) = delete;

    // The lines so far, all at level 3; checks that none of them reached standard output.
    std::string take()
    {
        if (m_capturing) {
            m_capturing = false;
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        }
        return collected().substr(m_start);
    }

private:
    static std::string& collected()
    {
        static std::string lines;
        return lines;
    }
    static int& depth()
    {
        static int live = 0;
        return live;
    }
    static void collect(int level, const char* text)
    {
        EXPECT_EQ(level, 3) << text;
        collected() += text;
    }

    DebugPrintObserver m_previous = nullptr;
    bool m_capturing = true;
    bool m_outermost = false;
    std::size_t m_start = 0;
};

// ---- Writing -------------------------------------------------------------------------

// The element that M's element writer fills from `record`, printed.
template <class M, class R>
std::string written(const R& record, const char* tag = "E")
{
    NodePtr n = node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(record, n)) << tag;
    return print(n);
}

// The element that M's list writer fills from `records`, printed.
template <class M, class R>
std::string writtenList(const std::vector<R>& records, const char* tag = "L")
{
    NodePtr n = node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(records, n)) << tag;
    return print(n);
}

// What M's virtual writer puts on an element named `tag`, printed; "(refused)" when it
// answers false.
template <class M>
std::string writtenAny(const BaseDomain& record, const char* tag = "E")
{
    NodePtr n = node(tag);
    M mapper;
    IDomainXml& any = mapper;
    if (!any.createDomainXmlNode(record, n))
        return "(refused)";
    return print(n);
}

// A printed text without the line breaks and tabs that separate elements (attribute values
// carry theirs escaped, so none is lost).
std::string flat(const std::string& printed);

// ---- Reading -------------------------------------------------------------------------

// What a reader answered and the lines it gave the debug print (held back, never printed).
struct Read {
    bool ok;
    std::string printed;
    explicit operator bool() const { return ok; }
};

// M's element reader over a text.
template <class M, class R>
Read read(const std::string& text, R& record)
{
    const NodePtr n = parse(text);
    MapperLines lines;
    const bool ok = M().parseDomainXmlNode(n, record);
    return Read{ok, lines.take()};
}

// M's virtual reader over a text, as the codec calls it (a list record reads as a list).
template <class M>
Read readAny(const std::string& text, BaseDomain& record)
{
    const NodePtr n = parse(text);
    MapperLines lines;
    M mapper;
    IDomainXml& any = mapper;
    const bool ok = any.parseDomainXmlNode(n, record);
    return Read{ok, lines.take()};
}

// read() of a text that the reader must take without a line; answers the reader's answer.
template <class M, class R>
bool readSilent(const std::string& text, R& record)
{
    const Read r = read<M>(text, record);
    EXPECT_EQ(r.printed, "") << text;
    return r.ok;
}

// The record that M reads from `text` into a default record (or into `start`); the reader
// must answer true.
template <class M, class R = typename M::RecordType>
R readFrom(const std::string& text, R start = R())
{
    EXPECT_TRUE(read<M>(text, start).ok) << text;
    return start;
}

// ---- Forms ---------------------------------------------------------------------------

// Every attribute of a printed element given a distinct value of its kind: "0" a number,
// "false" true, "0.000000" a number with a fraction, the empty text a number too. Numbers
// stay below 128, so that 8-bit fields hold them too.
std::string fillAttributes(const std::string& text);

// The golden text with the blocks of the top-level children named in `kept` taken from the
// filled text.
std::string withKeptChildren(const std::string& golden, const std::string& filled,
                             const std::vector<std::string>& kept);

// A mapper's element form:
//   - the exact text its element writer gives a default record (the golden text);
//   - that text with a distinct non-default value in every attribute reads back and prints
//     the same (a key written under one name and read under another shows);
//   - an element without attributes or children, read into that filled record, sets every
//     attribute field to its zero again, keeps the member records that the reader keeps
//     when their child is missing (named in `kept`), and empties lists.
template <class M>
void checkForms(const char* tag, const std::string& golden, std::initializer_list<const char*> kept = {})
{
    using R = typename M::RecordType;
    SCOPED_TRACE(tag);
    EXPECT_EQ((written<M>(R(), tag)), golden);

    const std::string filled = fillAttributes(golden);
    R record;
    ASSERT_TRUE((read<M>(filled, record).ok));
    EXPECT_EQ((written<M>(record, tag)), filled);

    ASSERT_TRUE(M().parseDomainXmlNode(node(tag), record));
    EXPECT_EQ((written<M>(record, tag)), withKeptChildren(golden, filled, {kept.begin(), kept.end()}));
}

// One attribute of a strict element: its name, a value, and the word its missing line
// names (null: the name itself).
struct Attribute {
    const char* key;
    const char* value;
    const char* word;
};

// An element `tag` with the attributes but the one at `skip`, and the children.
std::string elementText(const char* tag, const std::vector<Attribute>& attributes, std::size_t skip,
                        const std::string& children);

// The line that `mapperName`'s reader gives for a missing `word`.
std::string missingLine(const char* mapperName, const std::string& word);

// Reads the element with all attributes (true, silent but for what `linesWhenWhole`
// expects), then once without each of them in turn: false, with the mapper's one line for
// it, unless `quiet` holds that attribute's name.
template <class M, class R = typename M::RecordType>
void expectRequiredInOrder(const char* mapperName, const std::vector<Attribute>& attributes,
                           const std::string& children = "", const std::string& linesWhenWhole = "",
                           const std::vector<std::string>& quiet = {})
{
    R whole;
    const Read r = read<M>(elementText("E", attributes, attributes.size(), children), whole);
    EXPECT_TRUE(r.ok) << mapperName;
    EXPECT_EQ(r.printed, linesWhenWhole) << mapperName;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        R record;
        const Read missing = read<M>(elementText("E", attributes, i, children), record);
        EXPECT_FALSE(missing.ok) << mapperName << " without " << attributes[i].key;
        bool silent = false;
        for (const std::string& name : quiet)
            silent = silent || name == attributes[i].key;
        const std::string word = attributes[i].word != nullptr ? attributes[i].word : attributes[i].key;
        EXPECT_EQ(missing.printed, silent ? std::string() : missingLine(mapperName, word))
            << mapperName << " without " << attributes[i].key;
    }
}

// A default record of the class that the element name makes, written through the mapper
// that the factory makes for its type number; "" when either factory has nothing.
std::string factoryDefault(const std::string& name);

// The same after `text` was read into that record through the factory mapper.
std::string factoryReadBack(const std::string& name, const std::string& text);

// One default element of a family's table of cases: the element name (which makes the
// class) and the text its default record is written as.
struct DefaultCase {
    const char* element;
    std::string text;
};

// Each case's default record as written through the factories, and an element without
// attributes or children read as the default record again.
void expectDefaults(const std::vector<DefaultCase>& cases);

// A date and time of zeros as the child `tag`, indented by `depth` tabs.
std::string zeroTime(const char* tag, int depth = 1);

// ---- Family registration -------------------------------------------------------------

// One failure per problem the registry found.
void expectNoProblems();

// The mapper that the factory makes for the number of M's record is an M, and the element
// name makes that record and is the name of its number.
template <class M>
void expectRegistered(const char* element)
{
    using R = typename M::RecordType;
    SCOPED_TRACE(element);
    std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(R::kDomainType));
    EXPECT_NE(dynamic_cast<M*>(mapper.get()), nullptr);
    std::unique_ptr<BaseDomain> record(DomainFactory::createSingleDomain(element));
    ASSERT_NE(record, nullptr);
    EXPECT_NE(dynamic_cast<R*>(record.get()), nullptr);
    std::string name;
    EXPECT_TRUE(DomainFactory::getDomainName(R::kDomainType, name));
    EXPECT_EQ(name, element);
}

// A mapper that only the mappers nesting its record reach: the factory makes none for its
// record's number.
template <class M>
void expectNestedOnly()
{
    using R = typename M::RecordType;
    std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(R::kDomainType));
    EXPECT_EQ(mapper, nullptr) << R::kDomainType;
}

// The registry has no problem, `registerFamily` registers `count` mappers, and for each
// number its name makes a record of that number, the factory makes its mapper, a default
// record goes through the codec and back under its name, and an empty list record is
// written under the name with "List".
void expectFamilyRegistered(void (*registerFamily)(DomainRegistrar&), std::size_t count);

// One registered class as the factories know it.
struct RegisteredClass {
    int number;
    const char* element;   // the single record's element name
    const char* listName;  // the list record's element name
    const char* item;      // the tag of the items that the list writer appends
};

// The registry has no problem, and for each class: the element name makes a record of its
// number, the list name an empty list record; a list element with two items of other tags,
// read through the mapper's virtual reader, gives two records that its virtual writer puts
// back as two items of the class's item tag; a list record of another element type and a
// record of another number (the next row's) are refused both ways, leaving the element
// without children.
void expectRegisteredClasses(const std::vector<RegisteredClass>& classes);

} // namespace mapper_kit
