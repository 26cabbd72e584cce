// The walk of TinyXmlScan.h against the XML library itself: on texts small enough to parse
// safely, the depth the walk reports must be the depth of the tree the library builds (the
// library links every element it starts, also when it fails later), and the walk must fail
// where the library fails.

#include "DomainXml/TinyXmlScan.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using domain_xml::scanTinyXml;
using domain_xml::XmlScanEncoding;
using domain_xml::XmlScanResult;

// The text followed by the four zero bytes both the walk and the library are given.
std::string padded(const std::string& text)
{
    return text + std::string(3, '\0'); // c_str() adds the fourth
}

int elementDepth(const TiXmlNode* node)
{
    int deepest = 0;
    for (const TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (child->ToElement() != nullptr)
            deepest = std::max(deepest, 1 + elementDepth(child));
    }
    return deepest;
}

struct LibraryParse {
    int depth;
    bool error;
    const TiXmlDeclaration* firstDeclaration;
};

LibraryParse parseWithLibrary(TiXmlDocument& document, const std::string& buffer, XmlScanEncoding encoding)
{
    document.Parse(buffer.c_str(), nullptr, encoding == XmlScanEncoding::Utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_UNKNOWN);
    const TiXmlDeclaration* declaration = nullptr;
    for (const TiXmlNode* child = document.FirstChild(); child != nullptr && declaration == nullptr;
         child = child->NextSibling())
        declaration = child->ToDeclaration();
    return {elementDepth(&document), document.Error(), declaration};
}

// The nodes and attributes of the library's tree: all it has kept of what it allocated.
long libraryNodes(const TiXmlNode& node)
{
    long count = 0;
    for (const TiXmlNode* child = node.FirstChild(); child != nullptr; child = child->NextSibling()) {
        count += 1 + libraryNodes(*child);
        if (const TiXmlElement* element = child->ToElement()) {
            for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next())
                ++count;
        }
    }
    return count;
}

void expectSameAsLibrary(const std::string& text, XmlScanEncoding encoding)
{
    const std::string buffer = padded(text);
    const XmlScanResult scan = scanTinyXml(buffer.c_str(), encoding, 1000);
    TiXmlDocument document;
    const LibraryParse library = parseWithLibrary(document, buffer, encoding);
    ASSERT_FALSE(scan.tooDeep);
    EXPECT_EQ(scan.depth, library.depth);
    EXPECT_EQ(scan.error, library.error);
    // The walk counts every node and attribute the library makes, also those it drops again.
    EXPECT_GE(scan.nodes, libraryNodes(document));
    // The first declaration chooses the encoding while it is unknown (no byte-order mark).
    if (encoding == XmlScanEncoding::Unknown && text.compare(0, 3, "\xEF\xBB\xBF") != 0) {
        const std::string declared = library.firstDeclaration != nullptr ? library.firstDeclaration->Encoding() : "";
        EXPECT_EQ(scan.declaredEncoding, declared);
    }
}

// Pieces of markup, and of the ways of reading it that differ from a plain look at quotes
// and angle brackets: UTF-8 lead bytes (which swallow what follows them in UTF-8 mode),
// character references (which run to the next ';'), declarations that switch the
// encoding, comments, CDATA, processing instructions and broken tags.
const std::vector<std::string> kPieces = {
    "<a>", "<b x='1'>", "</a>", "</b>", "<a/>", "<a", "<b", ">", "/>", "</", "<", " ", "\n", "\t", "x", "=",
    "\"", "'", "a=\"", "c='", "\xC2", "\xE3\x81", "\xF0\x9F", "\xEF\xBB\xBF", "\xEF", "\xEF\xBF\xBE", "\x80", "\xFF",
    "&", "&#x", "&#", "41", "x41;", "#65;", ";", "&quot;", "&amp;", "&lt;", "<?xml", " version=\"1.0\"",
    " encoding=\"UTF-8\"", " encoding='gb2312'", " encoding=\"\"", " encoding=\"utf8x\"", "?>", "<!--", "-->",
    "<![CDATA[", "]]>", "<!DOCTYPE r>", "<?pi \"?>", "<_", "<1", " x='1'", " x=\"2\"", " y=3", " z=\"&#65;\"", "<\xC3\xA9>", "</\xC3\xA9>", "<a b=\"&#x\"x41;\" c='1'>",
};

TEST(TinyXmlScan, MovesAsTheLibraryOnGeneratedTexts)
{
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> count(1, 40);
    for (const XmlScanEncoding encoding : {XmlScanEncoding::Unknown, XmlScanEncoding::Utf8}) {
        for (int i = 0; i < 20000; ++i) {
            std::string text;
            for (int n = count(random); n > 0; --n)
                text += kPieces[piece(random)];
            SCOPED_TRACE(testing::Message() << "text: " << testing::PrintToString(text));
            expectSameAsLibrary(text, encoding);
            if (HasFailure())
                return;
        }
    }
}

// A second attribute of the same name ends the parse, among few attributes or many.
TEST(TinyXmlScan, SecondAttributeOfANameFailsAsInTheLibrary)
{
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += " a" + std::to_string(i) + "='1'";
    const std::string texts[] = {
        "<r a='1' b='1'><c/></r>", "<r a='1' a='2'><c/></r>", "<r" + many + "><c/></r>",
        "<r" + many + " a3='2'><c/></r>", "<r" + many + " a39='2'><c/></r>", "<r" + many + " a40='2'><c/></r>",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        expectSameAsLibrary(text, XmlScanEncoding::Utf8);
    }
}

std::string repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Texts that nest n elements where a look at quotes alone would see none, or that a look at
// quotes alone would refuse, each with the depth the library reaches; with n beyond the limit
// the walk refuses exactly those that the library would nest beyond it.
TEST(TinyXmlScan, NestingHiddenFromAPlainLookIsFound)
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    struct Case {
        const char* what;
        std::function<std::string(int)> text;
        XmlScanEncoding encoding;
        std::function<int(int)> depth; // the library's depth for n
    };
    const auto plus1 = [](int n) { return n + 1; };
    const Case cases[] = {
        // In UTF-8 mode "\xC2\"" is one character: the value of b runs on to c's quote, and
        // the '>' after it ends the start tag.
        {"lead byte before a quote, UTF-8 declared",
         [&](int n) { return declaration + "<Parameters Version=\"1\" b=\"\xC2\" c=\">" + repeat("<a>", n); },
         XmlScanEncoding::Unknown, plus1},
        {"lead byte before a quote, byte-order mark",
         [](int n) { return "\xEF\xBB\xBF<P b=\"\xC2\" c=\">" + repeat("<a>", n); }, XmlScanEncoding::Unknown, plus1},
        {"lead byte before a quote, UTF-8 mode", [](int n) { return "<P b=\"\xE3\x81\" c=\">" + repeat("<a>", n); },
         XmlScanEncoding::Utf8, plus1},
        // Without a declaration the text is read byte by byte: the quote closes b, and c's
        // value swallows the rest.
        {"lead byte before a quote, no declaration",
         [](int n) { return "<P b=\"\xC2\" c=\">" + repeat("<a>", n); }, XmlScanEncoding::Unknown,
         [](int) { return 1; }},
        {"lead byte before a quote, legacy declaration",
         [](int n) { return "<?xml version=\"1.0\" encoding=\"GB2312\"?><P b=\"\xC2\" c=\">" + repeat("<a>", n); },
         XmlScanEncoding::Unknown, [](int) { return 1; }},
        // A character reference runs to the next ';' and is checked backwards only to its
        // 'x' or '#': the quote between is stepped over, in every encoding.
        {"hexadecimal reference over a quote",
         [](int n) { return "<P b=\"&#x\"x41;\" c='1'>" + repeat("<a>", n); }, XmlScanEncoding::Unknown, plus1},
        {"decimal reference over a quote", [](int n) { return "<P b=\"&#\"#65;\" c='1'>" + repeat("<a>", n); },
         XmlScanEncoding::Utf8, plus1},
        {"reference in text over a '<'",
         [](int n) { return "<P>&#x<b>x41;" + repeat("<a>", n); }, XmlScanEncoding::Unknown, plus1},
        // End tags inside comments, CDATA, processing instructions and values close nothing.
        {"end tags in comments, CDATA and values",
         [](int n) {
             return repeat("<a>", n / 2) + "<!-- </a></a> --><![CDATA[</a></a>]]><?pi </a>?><b x=\"</a></a>\" y='>'/>" +
                    repeat("<a>", n - n / 2);
         },
         XmlScanEncoding::Unknown, [](int n) { return n; }},
        // The library takes "<?xml-stylesheet" for a declaration and steps over its quotes.
        {"processing instruction holding quotes",
         [](int n) { return "<?xml-stylesheet type=\"text/xsl\" href=\"a b.xsl\"?><R>" + repeat("<a>", n); },
         XmlScanEncoding::Unknown, plus1},
        {"declaration values with blanks",
         [](int n) { return "<?xml version = \"1.0 \" encoding=\" UTF-8\" standalone='y es'?><R>" + repeat("<a>", n); },
         XmlScanEncoding::Unknown, plus1},
        // Siblings do not nest.
        {"siblings", [](int n) { return "<R>" + repeat("<a></a><b/>", n) + "</R>"; }, XmlScanEncoding::Utf8,
         [](int) { return 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = 20;
        const std::string small = padded(c.text(n));
        const XmlScanResult scan = scanTinyXml(small.c_str(), c.encoding, 256);
        TiXmlDocument document;
        EXPECT_EQ(scan.depth, c.depth(n));
        EXPECT_EQ(parseWithLibrary(document, small, c.encoding).depth, c.depth(n));
        const std::string large = padded(c.text(100000));
        EXPECT_EQ(scanTinyXml(large.c_str(), c.encoding, 256).tooDeep, c.depth(100000) > 256);
    }
}

TEST(TinyXmlScan, LimitCountsOpenElements)
{
    const auto nested = [](int open, const std::string& inner) {
        return padded(repeat("<a>", open) + inner + repeat("</a>", open));
    };
    struct Case {
        int open;
        const char* inner;
        bool tooDeep;
        int depth;
    };
    const Case cases[] = {
        {256, "", false, 256},
        {256, "<b/>", false, 257}, // an empty element has no content to go deeper into
        {256, "<b></b>", true, 257},
        {257, "", true, 257},
    };
    for (const Case& c : cases) {
        const std::string text = nested(c.open, c.inner);
        const XmlScanResult scan = scanTinyXml(text.c_str(), XmlScanEncoding::Utf8, 256);
        EXPECT_EQ(scan.tooDeep, c.tooDeep) << c.open << c.inner;
        EXPECT_EQ(scan.depth, c.depth) << c.open << c.inner;
        EXPECT_EQ(scan.error, false) << c.open << c.inner;
    }
}

TEST(TinyXmlScan, FirstElementEncoding)
{
    struct Case {
        const char* text;
        XmlScanEncoding encoding;
        const char* declared;
    };
    const Case cases[] = {
        {"<r/>", XmlScanEncoding::Unknown, ""},
        {"\xEF\xBB\xBF<r/>", XmlScanEncoding::Utf8, ""},
        {"<?xml version=\"1.0\"?><r/>", XmlScanEncoding::Utf8, ""},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><r/>", XmlScanEncoding::Utf8, "utf-8"},
        {"<?xml version=\"1.0\" encoding=\"UTF8\"?><r/>", XmlScanEncoding::Utf8, "UTF8"},
        {"<?xml version=\"1.0\" encoding=\"GB2312\"?><r/>", XmlScanEncoding::Legacy, "GB2312"},
        {"<?xml encoding='ISO&#45;8859-1'?><!-- c --><r/>", XmlScanEncoding::Legacy, "ISO-8859-1"},
        // A declaration after the element chooses nothing for it.
        {"<r/><?xml version=\"1.0\" encoding=\"GB2312\"?>", XmlScanEncoding::Unknown, ""},
    };
    for (const Case& c : cases) {
        const std::string text = padded(c.text);
        const XmlScanResult scan = scanTinyXml(text.c_str(), XmlScanEncoding::Unknown, 256, true);
        EXPECT_TRUE(scan.element) << c.text;
        EXPECT_EQ(scan.elementEncoding, c.encoding) << c.text;
        EXPECT_EQ(scan.declaredEncoding, c.declared) << c.text;
    }
}

// The attributes of one element and the nodes and attributes of the whole text, each up to its
// limit and one past it; the walk stops at the first one past.
TEST(TinyXmlScan, LimitsAttributesAndNodes)
{
    domain_xml::XmlScanLimits limits;
    limits.depth = 256;
    limits.attributes = 3;
    limits.nodes = 8;
    const struct {
        const char* text;
        bool tooManyAttributes;
        bool tooManyNodes;
        long nodes;
    } cases[] = {
        {"<r a='1' b='2' c='3'/>", false, false, 4},
        {"<r a='1' b='2' c='3' d='4'/>", true, false, 4},
        {"<r><c a='1' b='2' c='3' d='4'/></r>", true, false, 5},
        // Elements, texts, comments, CDATA, other markup and a declaration are each one node.
        {"<?xml version='1.0'?><r>x<!--c--><![CDATA[d]]><!x><e/></r>", false, false, 7},
        {"<r><e/><e/><e/><e/><e/><e/><e/></r>", false, false, 8},
        {"<r><e/><e/><e/><e/><e/><e/><e/><e/></r>", false, true, 9},
        {"<r a='1' b='2'><e a='1'/><e/><e/><e/><e/></r>", false, true, 9},
        {"<r>x<e/>x<e/>x<e/>x<e/></r>", false, true, 9},
        {"<r/><!--1--><!--2--><!--3--><!--4--><!--5--><!--6--><!--7--><!--8-->", false, true, 9},
        // Past a limit the walk stops: the rest of the text, broken or not, is not read.
        {"<r><e/><e/><e/><e/><e/><e/><e/><e/><e", false, true, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = padded(c.text);
        const XmlScanResult scan = scanTinyXml(text.c_str(), XmlScanEncoding::Utf8, limits);
        EXPECT_EQ(scan.tooManyAttributes, c.tooManyAttributes);
        EXPECT_EQ(scan.tooManyNodes, c.tooManyNodes);
        EXPECT_EQ(scan.nodes, c.nodes);
        if (!c.tooManyAttributes && !c.tooManyNodes)
            EXPECT_FALSE(scan.error);
    }
}

} // namespace
