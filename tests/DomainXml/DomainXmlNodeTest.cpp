#include "DomainXml/DomainXmlNode.h"

#include <gtest/gtest.h>

#include "DomainXml/MapperTestKit.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <cmath>
#include <limits>

namespace {

using namespace mapper_kit;

} // namespace

TEST(DomainXmlNodeTest, MissingAttributes)
{
    NodePtr n = node("A");
    int i = 7;
    EXPECT_FALSE(n->getProperty("x", &i));
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(n->getProperty("x", static_cast<int*>(nullptr)));
    float f = 1.5f;
    double d = 2.5;
    bool b = true;
    std::string s = "kept";
    EXPECT_FALSE(n->getProperty("x", &f));
    EXPECT_FALSE(n->getProperty("x", &d));
    EXPECT_FALSE(n->getProperty("x", &b));
    EXPECT_FALSE(n->getProperty("x", s));
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "kept");
}

TEST(DomainXmlNodeTest, IntTexts)
{
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"12", 12},         {"  -34", -34},     {"+5", 5},           {"12abc", 12},
        {"abc", 0},         {"", 0},            {"-", 0},            {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        // Out of range: held to the 32-bit range rather than undefined.
        {"99999999999", 2147483647},           {"-99999999999", std::numeric_limits<int>::min()},
        {"70000", 70000},
    };
    for (const Case& c : cases) {
        NodePtr n = node("A");
        n->setProperty("v", c.text);
        int value = -1;
        EXPECT_TRUE(n->getProperty("v", &value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(DomainXmlNodeTest, BoolTexts)
{
    struct Case {
        const char* text;
        bool start;
        bool value;
    };
    const Case cases[] = {
        {"true", false, true}, {"TRUE", false, true}, {"True", false, true}, {"fAlSe", true, false},
        {"1", false, false},   {"yes", true, true},   {"", true, true},
    };
    for (const Case& c : cases) {
        NodePtr n = node("A");
        n->setProperty("v", c.text);
        bool value = c.start;
        EXPECT_TRUE(n->getProperty("v", &value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(DomainXmlNodeTest, FloatAndDoubleTexts)
{
    NodePtr n = node("A");
    n->setProperty("bad", "abc");
    n->setProperty("lead", "12abc");
    float f = 3.0f;
    EXPECT_TRUE(n->getProperty("bad", &f));
    EXPECT_EQ(f, 3.0f);
    EXPECT_TRUE(n->getProperty("lead", &f));
    EXPECT_EQ(f, 12.0f);
    double d = 3.0;
    EXPECT_TRUE(n->getProperty("bad", &d));
    EXPECT_EQ(d, 3.0);
    EXPECT_TRUE(n->getProperty("lead", &d));
    EXPECT_EQ(d, 12.0);
}

TEST(DomainXmlNodeTest, WritersFormatExactly)
{
    NodePtr n = node("A");
    n->setProperty("f", 1.5f);
    n->setProperty("g", 25.0f);
    n->setProperty("d", -0.25);
    n->setProperty("b", true);
    n->setProperty("c", false);
    n->setProperty("i", -12);
    n->setProperty("s", std::string("x"));
    EXPECT_EQ(print(n),
              "<A f=\"1.500000\" g=\"25.000000\" d=\"-0.250000\" b=\"true\" c=\"false\" i=\"-12\" s=\"x\" />\n");
}

TEST(DomainXmlNodeTest, HugeDoublesAreWrittenWhole)
{
    // Past 99 characters of "%lf" text: written in full, never cut or overflowing.
    for (double value : {1e92, -1e91, 1e300, -std::numeric_limits<double>::max()}) {
        NodePtr n = node("A");
        n->setProperty("d", value);
        std::string text;
        ASSERT_TRUE(n->getProperty("d", text));
        EXPECT_GE(text.size(), 99u);
        EXPECT_EQ(text.substr(text.size() - 7), ".000000");
        double back = 0;
        ASSERT_TRUE(n->getProperty("d", &back));
        EXPECT_EQ(back, value);
    }
}

namespace {

// Switches LC_NUMERIC to a locale that writes a decimal comma. Where none is installed, one is
// compiled from the system's locale sources into a folder of the test's own (LOCPATH).
bool useDecimalCommaLocale()
{
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr)
            return true;
    }
    char folder[] = "/tmp/qf-locale-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return false;
    const std::string command =
        std::string("localedef -i de_DE -f UTF-8 ") + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        return false;
    }
    setenv("LOCPATH", folder, 1);
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    // The locale is loaded by now; its files are no longer needed.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return switched;
}

} // namespace

TEST(DomainXmlNodeTest, NumbersIgnoreTheProcessLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    if (!useDecimalCommaLocale())
        GTEST_SKIP() << "no locale with a decimal comma installed, and none could be compiled";
    NodePtr n = node("A");
    n->setProperty("f", 1.5f);
    n->setProperty("d", 2.25);
    std::string text;
    n->getProperty("f", text);
    EXPECT_EQ(text, "1.500000");
    n->getProperty("d", text);
    EXPECT_EQ(text, "2.250000");
    float f = 0;
    double d = 0;
    n->getProperty("f", &f);
    n->getProperty("d", &d);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, 2.25);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(DomainXmlNodeTest, SettingTwiceKeepsPosition)
{
    NodePtr n = node("A");
    n->setProperty("a", 1);
    n->setProperty("b", 2);
    n->setProperty("a", 3);
    EXPECT_EQ(print(n), "<A a=\"3\" b=\"2\" />\n");
}

TEST(DomainXmlNodeTest, AppendCopiesTheChildAsItIs)
{
    NodePtr parent = node("A");
    NodePtr child = node("B");
    child->setProperty("x", 1);
    parent->appendChildNode(child);
    child->setProperty("x", 2);
    child->setProperty("y", 3);
    EXPECT_EQ(print(parent), "<A>\n\t<B x=\"1\" />\n</A>\n");

    // A child from a getter is a snapshot too.
    NodePtr got;
    ASSERT_TRUE(parent->getChildNode("B", got));
    got->setProperty("x", 9);
    EXPECT_EQ(print(parent), "<A>\n\t<B x=\"1\" />\n</A>\n");
}

TEST(DomainXmlNodeTest, ChildGetters)
{
    NodePtr parent = parse("<A><B i=\"1\"/><C/><B i=\"2\"/>text<!-- c --></A>");
    NodePtr child;
    EXPECT_FALSE(parent->getChildNode("b", child));
    EXPECT_TRUE(child.isNull());
    ASSERT_TRUE(parent->getChildNode("B", child));
    int i = 0;
    child->getProperty("i", &i);
    EXPECT_EQ(i, 1);

    std::vector<NodePtr> all(1, node("Z"));
    EXPECT_TRUE(parent->getChildNodes(all));
    ASSERT_EQ(all.size(), 4u);
    std::string name;
    all[2]->getName(name);
    EXPECT_EQ(name, "C");

    std::vector<NodePtr> bs;
    EXPECT_TRUE(parent->getChildNodesByName("B", bs));
    ASSERT_EQ(bs.size(), 2u);
    bs[1]->getProperty("i", &i);
    EXPECT_EQ(i, 2);

    NodePtr textOnly = parse("<T>just text</T>");
    std::vector<NodePtr> none(1, node("Z"));
    EXPECT_FALSE(textOnly->getChildNodes(none));
    EXPECT_EQ(none.size(), 1u);
    EXPECT_FALSE(textOnly->getChildNodesByName("B", none));
}

TEST(DomainXmlNodeTest, PrintingShapes)
{
    EXPECT_EQ(print(node("A")), "<A />\n");
    NodePtr a = node("A");
    a->appendChildNode(node("B"));
    EXPECT_EQ(print(a), "<A>\n\t<B />\n</A>\n");
    NodePtr deep = parse("<A><B><C q='say \"hi\"' e=\"&amp;&lt;\"/></B></A>");
    EXPECT_EQ(print(deep), "<A>\n\t<B>\n\t\t<C q='say &quot;hi&quot;' e=\"&amp;&lt;\" />\n\t</B>\n</A>\n");
}

TEST(DomainXmlNodeTest, Parsing)
{
    NodePtr out = node("Untouched");
    for (const char* bad : {"", "<A>", "<A></B>", "   ", "just text"}) {
        EXPECT_FALSE(DomainXmlNode::fromXmlString(bad, out)) << bad;
        std::string name;
        out->getName(name);
        EXPECT_EQ(name, "Untouched");
    }
    std::string name;
    parse("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- c --><Root a=\"1\"/>")->getName(name);
    EXPECT_EQ(name, "Root");
    parse("<First/><Second/>")->getName(name);
    EXPECT_EQ(name, "First");
}

// The XML library parses nesting recursively: a text nested deeply enough would
// overflow the stack, so such a text is refused like any unreadable one.
TEST(DomainXmlNodeTest, DeepNestingIsRefusedNotParsed)
{
    auto nested = [](int depth, const std::string& inner) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<a>";
        text += inner;
        for (int i = 0; i < depth; ++i)
            text += "</a>";
        return text;
    };
    NodePtr out = node("Untouched");
    EXPECT_FALSE(DomainXmlNode::fromXmlString(nested(100000, ""), out));
    EXPECT_FALSE(DomainXmlNode::fromXmlString(nested(257, ""), out));
    // End tags hidden in comments, character data or attribute values close nothing.
    const std::string hidden = "<!-- </a></a> --><![CDATA[</a></a>]]><b x=\"</a></a>\" y='>'/>";
    EXPECT_FALSE(DomainXmlNode::fromXmlString(nested(130, hidden + nested(130, "")), out));
    std::string name;
    out->getName(name);
    EXPECT_EQ(name, "Untouched");

    // Real texts nest far less; these still parse.
    std::string wide = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>";
    for (int i = 0; i < 2000; ++i)
        wide += "<Item a=\"1\"><Child/></Item>";
    wide += "</Root>";
    ASSERT_TRUE(DomainXmlNode::fromXmlString(wide, out));
    std::vector<NodePtr> items;
    out->getChildNodes(items);
    EXPECT_EQ(items.size(), 2000u);
    ASSERT_TRUE(DomainXmlNode::fromXmlString(nested(256, hidden), out));
    out->getName(name);
    EXPECT_EQ(name, "a");
}

namespace {

std::string repeated(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

std::string attributeOf(const std::string& text, const char* key)
{
    NodePtr out;
    EXPECT_TRUE(DomainXmlNode::fromXmlString(text, out)) << testing::PrintToString(text);
    std::string value = "(none)";
    if (!out.isNull())
        out->getProperty(key, value);
    return value;
}

} // namespace

// In UTF-8 mode the XML library steps over a whole UTF-8 sequence at its lead byte, also
// where the text's end cuts the sequence short, and reads on. The bytes after each text
// here would complete it if they were read.
TEST(DomainXmlNodeTest, TextEndingInALeadByteIsReadNoFurther)
{
    struct Start {
        std::string text;
        std::string closing; // what completes the text when read past its end
    };
    const Start starts[] = {
        {"\xEF\xBB\xBF<a>", "</a>"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>", "</a>"},
        {"<?xml version=\"1.0\"?><a b=\"", "\"/>"},
        {"\xEF\xBB\xBF<a b='x", "'/>"},
        {"\xEF\xBB\xBF<a><![CDATA[", "]]></a>"},
    };
    for (const Start& start : starts) {
        for (const char* lead : {"\xC2", "\xDF", "\xE0", "\xE3\x81", "\xEF", "\xEF\xBB", "\xF0", "\xF4\x8F\xBF"}) {
            const std::string text = start.text + lead;
            SCOPED_TRACE(testing::PrintToString(text));
            NodePtr out;
            // The text ends at its first zero byte...
            EXPECT_FALSE(DomainXmlNode::fromXmlString(text + '\0' + start.closing, out));
            // ...or after the length given.
            const std::string buffer = text + start.closing;
            EXPECT_FALSE(DomainXmlNode::fromXmlBytes(buffer.data(), text.size(), out));
            EXPECT_TRUE(out.isNull());
        }
    }
    // Complete sequences at the ends of texts and values read as before.
    EXPECT_EQ(attributeOf("\xEF\xBB\xBF<a b=\"\xC3\xA9\">\xE4\xB8\xAD</a>", "b"), "\xC3\xA9");
    EXPECT_EQ(attributeOf("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a b='\xF0\x9F\x98\x80'/>", "b"), "\xF0\x9F\x98\x80");
}

// Converters that report a bad sequence only after they have read past it (platform/CodePage.h):
// a text that ends in one is read up to its end and no further, and its element stays open.
TEST(DomainXmlNodeTest, TextEndingInABadSequenceOfItsCharsetIsReadNoFurther)
{
    struct Case {
        const char* charset;
        const char* bad;
    };
    const Case cases[] = {
        {"CP949", "\xA2\xE8"},
        {"UHC", "\xA2\xE8"},
        {"ISO-2022-CN-EXT", "\x0E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        const std::string text = std::string("<?xml version=\"1.0\" encoding=\"") + c.charset + "\"?><a>" + c.bad;
        const std::string buffer = text + "</a>";
        NodePtr out;
        EXPECT_FALSE(DomainXmlNode::fromXmlBytes(buffer.data(), text.size(), out));
        EXPECT_TRUE(out.isNull());
    }
}

// The nesting limit holds however the text is quoted, and refuses nothing the library reads
// within it.
TEST(DomainXmlNodeTest, NestingLimitCannotBeTalkedAround)
{
    const std::string deep = repeated("<a>", 100000);
    const std::string refused[] = {
        // "\xC2\"" is one character in UTF-8 mode, so the value of b runs on to c's quote.
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Parameters Version=\"1\" b=\"\xC2\" c=\">" + deep,
        "\xEF\xBB\xBF<Parameters b=\"\xE3\x81\" c=\">" + deep,
        // A character reference runs to the next ';', over a quote.
        "<Parameters b=\"&#x\"x41;\" c='1'>" + deep,
        "<?xml version=\"1.0\"?><Parameters b=\"&#\"#65;\" c='1'>" + deep,
        "<Parameters>&#x<b>x41;" + deep,
        // End tags in comments, CDATA, processing instructions and values close nothing.
        repeated("<a>", 200) + "<!-- </a></a> --><![CDATA[</a>]]><?pi </a>?><b x=\"</a>\"/>" + repeated("<a>", 57),
    };
    for (const std::string& text : refused) {
        NodePtr out;
        EXPECT_FALSE(DomainXmlNode::fromXmlString(text, out)) << testing::PrintToString(text.substr(0, 80));
    }
    struct Readable {
        std::string text;
        const char* root;
    };
    const Readable readable[] = {
        // The library takes "<?xml-stylesheet" for a declaration and reads over its quotes.
        {"<?xml-stylesheet type=\"text/xsl\" href=\"view.xsl\"?><Root/>", "Root"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet href='a b.xsl'?><Root/>", "Root"},
        // Declaration values with blanks.
        {"<?xml version=\"1.0 \" encoding=\"UTF-8\"?><Root/>", "Root"},
        {"<?xml version = '1.0' encoding = 'UTF-8' standalone='yes please' ?><Root/>", "Root"},
        // Processing instructions and doctypes holding quotes and brackets.
        {"<?target say \"hi\" ?><!DOCTYPE Root \"x\"><Root><?pi 'a' \"b?><a/></Root>", "Root"},
        // 256 open elements, the last holding an empty one.
        {repeated("<a>", 256) + "<b c=\">\"/>" + repeated("</a>", 256), "a"},
    };
    for (const Readable& r : readable) {
        NodePtr out;
        ASSERT_TRUE(DomainXmlNode::fromXmlString(r.text, out)) << r.text.substr(0, 80);
        std::string name;
        out->getName(name);
        EXPECT_EQ(name, r.root);
    }
}

// Texts come out as UTF-8 whatever the text was written in.
TEST(DomainXmlNodeTest, TextsAreReadAsUtf8)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const auto declared = [](const char* encoding, const std::string& value) {
        return std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?><r a=\"" + value + "\" b=\"2\"/>";
    };
    struct Case {
        const char* what;
        std::string text;
        std::string a;
    };
    const Case cases[] = {
        {"UTF-8", declared("UTF-8", "\xE4\xB8\xAD"), "\xE4\xB8\xAD"},
        {"GB2312", declared("GB2312", "\xD6\xD0\xCE\xC4"), "\xE4\xB8\xAD\xE6\x96\x87"},
        // A GBK character whose second byte is a UTF-8 lead byte, right before the quote.
        {"GBK before a quote", declared("gbk", "\xB0\xE1"), "\xE6\x90\xAC"},
        {"ISO-8859-1", declared("ISO-8859-1", "caf\xE9"), "caf\xC3\xA9"},
        {"windows-1252", declared("windows-1252", "\x80"), "\xE2\x82\xAC"},
        {"a byte not in GB2312", declared("GB2312", "x\xFF"), "x" + replacement},
        // A bad byte takes no valid character with it: CP1255's alef (E0, U+05D0), held back
        // for a point that may follow it, comes out before the replacement.
        {"a byte not in CP1255", declared("windows-1255", "\xE0\xFF"), "\xD7\x90" + replacement},
        // Bad sequences that the converter reports only after it has read past them: UHC's
        // unassigned pair A2 E8 (A2 bad, then E8 cut short by the quote), and a shift-out of
        // ISO-2022-CN-EXT with no character set designated for it.
        {"a pair unassigned in CP949", declared("CP949", "x\xA2\xE8"), "x" + replacement + replacement},
        {"a shift-out with nothing to shift to", declared("ISO-2022-CN-EXT", "x\x0Ey"), "x" + replacement + "y"},
        // The bytes read past such a sequence are read again: in CP949 E8 E8 is U+F9BB; 80 is no
        // character of ISO-2022-CN-EXT.
        {"a pair unassigned in CP949 before a character", declared("CP949", "x\xA2\xE8\xE8"),
         "x" + replacement + "\xEF\xA6\xBB"},
        {"a shift-out with nothing to shift to before a bad byte", declared("ISO-2022-CN-EXT", "x\x0E\x80y"),
         "x" + replacement + replacement + "y"},
        {"a byte not in GBK after a character", declared("GBK", "\xD6\xD0\xFF"), "\xE4\xB8\xAD" + replacement},
        // A bad byte in a two-byte run of ISO-2022-JP: the run goes on, its pairs 24 22, 24 3C
        // and 24 3E (hiragana of row 4, cells 2, 28 and 30: U+3042, U+305C, U+305E) hold a quote
        // and angle brackets as their second bytes.
        {"a bad byte in an ISO-2022-JP run", declared("ISO-2022-JP", "\x1B$B$\"\x80$\"$<$>\x1B(B"),
         "\xE3\x81\x82" + replacement + "\xE3\x81\x82\xE3\x81\x9C\xE3\x81\x9E"},
        // Ill-formed UTF-8: each bad sequence is one replacement character.
        {"ill-formed UTF-8", declared("UTF-8", "\xC0\xAF|\xE4\xB8|\xED\xA0\x80"),
         replacement + replacement + "|" + replacement + "|" + replacement + replacement + replacement},
        {"no declaration", "<r a=\"caf\xE9\" b=\"2\"/>", "caf" + replacement},
        {"byte-order mark", "\xEF\xBB\xBF<r a=\"\xC2\" b=\"2\"/>", replacement},
        // Charsets iconv does not know, that do not keep markup as it is, or that are no names.
        {"unknown charset", declared("x-unheard-of", "caf\xE9"), "caf" + replacement},
        {"UTF-16", declared("UTF-16", "caf\xE9"), "caf" + replacement},
        {"odd charset name", declared("../GBK", "\xD6\xD0"), replacement + replacement},
        // References to what UTF-8 cannot hold (a surrogate, a number above U+10FFFF): the
        // library writes their bytes all the same, and each of them is replaced.
        {"references", declared("UTF-8", "&#xD800;&#x1F600;&#1114112;&#233;"),
         repeated(replacement, 3) + "\xF0\x9F\x98\x80" + repeated(replacement, 4) + "\xC3\xA9"},
        {"reference without declaration", "<r a=\"&#233;\" b=\"2\"/>", "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(attributeOf(c.text, "a"), c.a);
        EXPECT_EQ(attributeOf(c.text, "b"), "2");
    }
}

// Bad bytes in a two-byte run of ISO-2022-JP, or a pair the charset leaves unassigned (row 9,
// 29 21, and row 13, 2D 7E), leave the run a run of two-byte characters: its second bytes (a
// quote, angle brackets, an apostrophe, an ampersand) are never read as markup, and the attribute
// after it reads as written.
TEST(DomainXmlNodeTest, MarkupNeverComesOutOfATwoByteRun)
{
    const std::string run = "$\"$<$>$'$&";
    const std::string texts[] = {
        "\x80" + run, run + "\xFF", "\x1B" + run, ")!" + run, run + "-~" + run, "$" + run, "$\x80" + run, "\n" + run,
    };
    for (const std::string& inside : texts) {
        SCOPED_TRACE(testing::PrintToString(inside));
        const std::string text =
            "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?><r a=\"\x1B$B" + inside + "\x1B(B\" b=\"2\"/>";
        const std::string a = attributeOf(text, "a");
        EXPECT_EQ(a.find_first_of("\"<>'&"), std::string::npos) << testing::PrintToString(a);
        EXPECT_EQ(attributeOf(text, "b"), "2");
    }
}

namespace {

// What TSCII's byte 82 stands for: the four Tamil letters of "sri" (U+0BB8 U+0BCD U+0BB0
// U+0BC0), twelve bytes of UTF-8 for one byte.
const std::string kSri = "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80";
// Plane 1 row 4 cell 87 and row 5 cell 86 of JIS X 0213: U+304B U+309A, U+30F6.
const std::string kKaWithMarkAndKe = "\xE3\x81\x8B\xE3\x82\x9A\xE3\x83\xB6";

// A text of exactly `length` bytes declared in `charset` (none: no declaration), whose root's
// attribute "a" holds `value` and then ASCII letters up to that length.
std::string declaredText(const char* charset, std::size_t length, const std::string& value)
{
    std::string text = charset != nullptr ? std::string("<?xml version=\"1.0\" encoding=\"") + charset + "\"?>" : "";
    text += "<r a=\"" + value;
    text.append(length - text.size() - 3, 'x');
    return text + "\"/>";
}

} // namespace

// The UTF-8 form of a text may take three times its size, or 1 MiB where that is more. A TSCII
// text of n bytes 82 and ASCII otherwise grows by eleven bytes for each of them: it is read up to
// the bound and refused one byte 82 past it, on either side of 1 MiB. Texts that grow by no more
// than three times are read whatever their size: GBK (by half at most), a charset's bad bytes and
// ill-formed UTF-8 (each a three-byte replacement character), a charset iconv does not know.
TEST(DomainXmlNodeTest, TextsThatGrowPastTheirBoundAreRefused)
{
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(DomainXmlNode::maxUtf8Size(0), 1024u * 1024u);
    EXPECT_EQ(DomainXmlNode::maxUtf8Size(349525), 1024u * 1024u); // three times it is just under 1 MiB
    EXPECT_EQ(DomainXmlNode::maxUtf8Size(349526), 3u * 349526u);
    EXPECT_EQ(DomainXmlNode::maxUtf8Size(32u << 20), 96u << 20);
    // 440,000 bytes: a bound of 1,320,000 bytes, reached with 80,000 bytes 82.
    const std::size_t large = 440000;
    // 100,000 bytes: a bound of 1 MiB, reached with 86,234 bytes 82 (1,048,574 bytes).
    const std::size_t small = 100000;
    const int mib = 1024 * 1024;
    struct Case {
        const char* what;
        const char* charset;
        std::size_t length;
        std::string value; // the bytes at the start of the attribute
        std::string utf8;  // what they read as, when the text is read
        bool read;
    };
    const Case cases[] = {
        {"TSCII up to three times its size", "TSCII", large, repeated("\x82", 80000), repeated(kSri, 80000), true},
        {"TSCII one byte past it", "TSCII", large, repeated("\x82", 80001), "", false},
        {"TSCII up to 1 MiB", "TSCII", small, repeated("\x82", 86234), repeated(kSri, 86234), true},
        {"TSCII one byte past 1 MiB", "TSCII", small, repeated("\x82", 86235), "", false},
        {"TSCII twelve times its size", "TSCII", mib, repeated("\x82", mib - 64), "", false},
        {"a short TSCII text", "TSCII", 1000, repeated("\x82", 900), repeated(kSri, 900), true},
        {"GBK", "GBK", 2 * mib, repeated("\xD6\xD0", mib - 64), repeated("\xE4\xB8\xAD", mib - 64), true},
        {"bytes bad in GBK", "GBK", mib, repeated("\xFF", mib - 64), repeated(replacement, mib - 64), true},
        // Characters of JIS X 0213 that stand for two (plane 1 row 4 cell 87: U+304B U+309A),
        // each followed by one that stands for one (row 5 cell 86: U+30F6).
        {"EUC-JISX0213", "EUC-JISX0213", 22000, "aa" + repeated("\xA4\xF7\xA5\xF6", 5440),
         "aa" + repeated(kKaWithMarkAndKe, 5440), true},
        {"SHIFT_JISX0213", "SHIFT_JISX0213", 22000, "aaa" + repeated("\x82\xF5\x83\x96", 5440),
         "aaa" + repeated(kKaWithMarkAndKe, 5440), true},
        {"a charset iconv does not know", "x-unheard-of", mib, repeated("\xE9", mib - 64),
         repeated(replacement, mib - 64), true},
        {"ill-formed UTF-8", "UTF-8", mib, repeated("\xFF", mib - 64), repeated(replacement, mib - 64), true},
        {"ill-formed UTF-8 without a declaration", nullptr, mib, repeated("\xC0\xAF", mib / 2 - 32),
         repeated(replacement, mib - 64), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = declaredText(c.charset, c.length, c.value);
        ASSERT_EQ(text.size(), c.length);
        SafePointer<DomainXmlNode> element;
        const bool read = DomainXmlNode::fromXmlString(text, element);
        EXPECT_EQ(read, c.read);
        if (!read || !c.read)
            continue;
        std::string value;
        ASSERT_TRUE(element->getProperty("a", value));
        const std::string expected = c.utf8 + std::string(text.size() - 3 - text.find(c.value) - c.value.size(), 'x');
        EXPECT_TRUE(value == expected) << value.size() << " bytes, not " << expected.size();
    }
}

// Whatever the tool writes reads back as it was written.
TEST(DomainXmlNodeTest, WrittenTextsReadBackUnchanged)
{
    const std::string texts[] = {
        "",
        "plain",
        "  blanks around  ",
        "tab\tline\ncarriage\rend",
        "quotes \" and ' both",
        "<&>;",
        "&amp; &#x41; &#65; written as they stand",
        "]]> --> ?>",
        "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80",
        "\xEF\xBB\xBF" "byte-order mark first, \xEF\xBF\xBF last \xEF\xBF\xBE",
        "\x7F\xC2\x80\x01\x1F",
    };
    for (const std::string& value : texts) {
        SCOPED_TRACE(testing::PrintToString(value));
        NodePtr root = node("Root");
        NodePtr child = node("Child");
        child->setProperty("Value", value);
        root->appendChildNode(child);
        const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + print(root);
        NodePtr back;
        ASSERT_TRUE(DomainXmlNode::fromXmlString(text, back));
        NodePtr backChild;
        ASSERT_TRUE(back->getChildNode("Child", backChild));
        std::string read;
        EXPECT_TRUE(backChild->getProperty("Value", read));
        EXPECT_EQ(read, value);
    }
    // Bytes that are not UTF-8 cannot be read back as they stand: nothing is printed.
    for (const char* bad : {"\xC2", "caf\xE9", "\xED\xA0\x80", "\xF5\x80\x80\x80"}) {
        NodePtr root = node("Root");
        root->setProperty("Value", bad);
        std::string text = "untouched";
        EXPECT_FALSE(DomainXmlNode::toXmlString(root, text)) << testing::PrintToString(std::string(bad));
        EXPECT_EQ(text, "untouched");
        NodePtr named = node(bad);
        EXPECT_FALSE(DomainXmlNode::toXmlString(named, text));
    }
}

TEST(DomainXmlNodeTest, CopyIsDeep)
{
    NodePtr a = parse("<A x=\"1\"><B/></A>");
    NodePtr copy(new DomainXmlNode(*a));
    copy->setProperty("x", 2);
    copy->appendChildNode(node("C"));
    EXPECT_EQ(print(a), "<A x=\"1\">\n\t<B />\n</A>\n");
}

TEST(DomainXmlNodeTest, EmptyHandlesRaise)
{
    NodePtr parent = node("A");
    NodePtr empty;
    std::string text;
    EXPECT_THROW(parent->appendChildNode(empty), VLRuntimeError);
    EXPECT_THROW(DomainXmlNode::toXmlString(empty, text), VLRuntimeError);
}

TEST(DomainXmlNodeTest, MovedChildLeavesAnEmptyHandle)
{
    NodePtr parent = node("A");
    NodePtr child = node("B");
    child->setProperty("x", 1);
    parent->moveChildNode(child);
    EXPECT_EQ(print(parent), "<A>\n\t<B x=\"1\" />\n</A>\n");
    // The handle no longer holds an element: accessors answer false, the parent stays as it is.
    EXPECT_FALSE(child->setProperty("x", 2));
    std::string name;
    EXPECT_FALSE(child->getName(name));
    int value = 7;
    EXPECT_FALSE(child->getProperty("x", &value));
    EXPECT_EQ(value, 7);
    parent->moveChildNode(child);
    EXPECT_EQ(print(parent), "<A>\n\t<B x=\"1\" />\n</A>\n");

    // A child that does not own its element outright (a parsed root) is copied.
    NodePtr parsed = parse("<C y=\"2\"/>");
    parent->moveChildNode(parsed);
    EXPECT_TRUE(parsed->getName(name));
    EXPECT_EQ(name, "C");
    EXPECT_EQ(print(parent), "<A>\n\t<B x=\"1\" />\n\t<C y=\"2\" />\n</A>\n");
}

TEST(DomainXmlNodeTest, ViewsReadTheParentsChildren)
{
    NodePtr parent = parse("<A><B i=\"1\"/>text<C/><B i=\"2\"/></A>");
    NodePtr view;
    EXPECT_FALSE(parent->getChildNodeView("D", view));
    ASSERT_TRUE(parent->getChildNodeView("B", view));
    int i = 0;
    EXPECT_TRUE(view->getProperty("i", &i));
    EXPECT_EQ(i, 1);

    // The walk: every child element in order, or those of one tag; it stops where the
    // visitor says so.
    auto names = [&](const char* tag, size_t stopAfter, bool& finished) {
        std::vector<std::string> seen;
        finished = parent->visitChildNodeViews(tag, [&](const NodePtr& child) {
            std::string name;
            child->getName(name);
            int number = 0;
            child->getProperty("i", &number);
            seen.push_back(name + std::to_string(number));
            return seen.size() < stopAfter;
        });
        return seen;
    };
    bool finished = false;
    EXPECT_EQ(names(nullptr, 9, finished), (std::vector<std::string>{"B1", "C0", "B2"}));
    EXPECT_TRUE(finished);
    EXPECT_EQ(names("B", 9, finished), (std::vector<std::string>{"B1", "B2"}));
    EXPECT_TRUE(finished);
    EXPECT_EQ(names(nullptr, 2, finished), (std::vector<std::string>{"B1", "C0"}));
    EXPECT_FALSE(finished);
    EXPECT_TRUE(names("D", 9, finished).empty());
    EXPECT_TRUE(finished);

    // A copy of a view is a full element of its own.
    NodePtr copy;
    parent->visitChildNodeViews("C", [&](const NodePtr& child) {
        copy = NodePtr(new DomainXmlNode(*child));
        return true;
    });
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(print(copy), "<C />\n");
}
