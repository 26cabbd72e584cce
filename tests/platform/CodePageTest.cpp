#include "platform/CodePage.h"
#include "platform/CharsetReference.h"
#include "platform/RepeatedText.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace qf::platform;

const std::string kReplacement = "\xEF\xBF\xBD";
// What TSCII's byte 82 stands for: the four Tamil letters of "sri" (U+0BB8 U+0BCD U+0BB0 U+0BC0).
const std::string kSri = "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80";
// Hiragana A, U+3042.
const std::string kHiraganaA = "\xE3\x81\x82";

// Plane 1 row 4 cell 87 and row 5 cell 86 of JIS X 0213: U+304B U+309A, U+30F6.
const std::string kKaWithMarkAndKe = "\xE3\x81\x8B\xE3\x82\x9A\xE3\x83\xB6";

std::size_t firstDifference(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

using platform_test::repeated;

const std::size_t kWindow = 16 * 1024; // the input of one iconv call

// The bytes converted from a buffer of their own, so that a read past their end is caught.
std::string convertedAlone(const char* charset, const std::string& bytes)
{
    const std::unique_ptr<char[]> copy(new char[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    std::string out;
    if (appendCharsetAsUtf8(charset, copy.get(), bytes.size(), out) != CharsetConversion::Converted)
        return "(not converted)";
    return out;
}

TEST(CodePage, Utf8IsCheckedAndMended)
{
    struct Case {
        std::string bytes;
        std::string mended; // empty: the bytes are well-formed and stay as they are
    };
    const Case cases[] = {
        {"plain \x7F", ""},
        {"\xC2\x80\xDF\xBF", ""},
        {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", ""},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", ""},
        {"\xC0\x80", kReplacement + kReplacement},                       // overlong
        {"\xE0\x9F\xBF", kReplacement + kReplacement + kReplacement},    // overlong
        {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},    // surrogate
        {"\xF4\x90\x80\x80", std::string() + kReplacement + kReplacement + kReplacement + kReplacement}, // above U+10FFFF
        {"\xF5\x80", kReplacement + kReplacement},
        {"a\xE4\xB8", "a" + kReplacement},                               // cut short: one for the beginning
        {"\xE4\xB8\"x", kReplacement + "\"x"},
        {"\x80z", kReplacement + "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(isUtf8(c.bytes.data(), c.bytes.size()), c.mended.empty());
        const std::string& mended = c.mended.empty() ? c.bytes : c.mended;
        EXPECT_EQ(utf8RepairedSize(c.bytes.data(), c.bytes.size()), mended.size());
        std::string out = "<";
        EXPECT_TRUE(appendAsUtf8(c.bytes.data(), c.bytes.size(), out));
        EXPECT_EQ(out, "<" + mended);
    }
}

// UTF-16 to UTF-8: each code point in its shortest form, a surrogate pair as the one code point
// it stands for, and a surrogate without its partner as U+FFFD.
TEST(CodePage, Utf16ComesOutAsUtf8)
{
    struct Case {
        std::u16string text;
        std::string utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"a\u007F", "a\x7F"},
        {u"\u0080\u07FF", "\xC2\x80\xDF\xBF"},
        {u"\u0800\u4E2D\uFFFF", "\xE0\xA0\x80\xE4\xB8\xAD\xEF\xBF\xBF"},
        {{0xD800, 0xDC00, 0xDBFF, 0xDFFF}, "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"}, // U+10000, U+10FFFF
        {{0xD800, u'x'}, kReplacement + "x"},                                   // high alone
        {{u'x', 0xDC00}, "x" + kReplacement},                                   // low alone
        {{0xDC00, 0xD800}, kReplacement + kReplacement},                        // in the wrong order
        {{0xD83D}, kReplacement},                                               // high at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf16ToUtf8(c.text), c.utf8);
    }
}

TEST(CodePage, NamedCharsetsConvertToUtf8)
{
    struct Case {
        const char* charset;
        std::string bytes;
        CharsetConversion result;
        std::string utf8;
    };
    const Case cases[] = {
        {"GBK", "<a>\xD6\xD0</a>", CharsetConversion::Converted, "<a>\xE4\xB8\xAD</a>"},
        {"gb2312", "\xD6\xD0\xFF", CharsetConversion::Converted, "\xE4\xB8\xAD" + kReplacement},
        // Every byte that starts no character is one replacement character.
        {"GBK", "\xFF\xFFz\xFF", CharsetConversion::Converted, kReplacement + kReplacement + "z" + kReplacement},
        {"GBK", "a\xD6", CharsetConversion::Converted, "a" + kReplacement}, // cut short by the end
        {"ISO-8859-1", "caf\xE9", CharsetConversion::Converted, "caf\xC3\xA9"},
        {"Shift_JIS", "\x82\xA0", CharsetConversion::Converted, "\xE3\x81\x82"},
        {"TSCII", "\x82", CharsetConversion::Converted, kSri},
        // A bad byte takes no valid character with it: the alef (E0, U+05D0) and the letter a that
        // these converters hold back for a mark that may follow come out before the replacement.
        {"CP1255", "\xE0\xFF", CharsetConversion::Converted, "\xD7\x90" + kReplacement},
        {"CP1255", "\xE0\xFF\xE0", CharsetConversion::Converted, "\xD7\x90" + kReplacement + "\xD7\x90"},
        {"CP1258",
         "a\x81"
         "b",
         CharsetConversion::Converted, "a" + kReplacement + "b"},
        // A bad byte inside a two-byte run of ISO-2022-JP (ESC $ B ... ESC ( B): the run goes on
        // after it. Its pairs 24 22, 24 3C, 24 3E, 24 27 are the hiragana of row 4, cells 2, 28,
        // 30 and 7 (U+3040 + cell): their second bytes are a quote and angle brackets in ASCII.
        {"ISO-2022-JP", "\x1B$B$\"\x80$<$>$'\x1B(B\"", CharsetConversion::Converted,
         kHiraganaA + kReplacement + "\xE3\x81\x9C\xE3\x81\x9E\xE3\x81\x87\""},
        {"ISO-2022-JP", "\x1B$B$\"\xFF\xFF$\"\x1B(B<", CharsetConversion::Converted,
         kHiraganaA + kReplacement + kReplacement + kHiraganaA + "<"},
        // A text that ends inside its two-byte run and inside a character.
        {"ISO-2022-JP", "\x1B$B$\"$", CharsetConversion::Converted, kHiraganaA + kReplacement},
        {"ISO-2022-JP", "", CharsetConversion::Converted, ""},
        {"UTF-16", "<a/>", CharsetConversion::Unknown, ""}, // does not keep markup as it is
        {"x-unheard-of", "a", CharsetConversion::Unknown, ""},
        {"GBK//TRANSLIT", "a", CharsetConversion::Unknown, ""}, // not a plain name
        {"", "a", CharsetConversion::Unknown, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        std::string out = "kept";
        EXPECT_EQ(appendCharsetAsUtf8(c.charset, c.bytes.data(), c.bytes.size(), out), c.result);
        EXPECT_EQ(out, "kept" + c.utf8);
    }
}

// glibc's converters that read past a bad sequence before they report it, so that the position
// they report lies after it (at the text's end, when the sequence ends the text). The list is
// what a probe found in glibc 2.36, run once over every name that `iconv -l` lists: for each lead
// byte followed by every trail byte (and by a set of further bytes, after a set of escape
// sequences and shifts), at the end of a text and before more of it, it asked the converter
// again at the position it had reported, in the state it was left in; a converter that then read
// on had reported a position past the bad sequence's start. These two converters did, each
// under all its names: UHC on its pair A2 E8 (a lead and a trail byte that make no character),
// ISO-2022-CN-EXT on a shift-out with no character set designated for it.
// Each bad byte is one replacement character and the bytes after it are read as they stand:
// A2 is the bad byte of UHC's A2 E8, and E8 begins the next character (a lead byte that an ASCII
// byte cannot follow, or cut short by the end of the text: one replacement character too; with
// a trail byte after it, a character). A byte after the late-read sequence may be bad too, or cut
// by the end of a window: the late-read bytes are kept all the same.
TEST(CodePage, ConvertersThatReportABadSequenceLateReadOnFromIt)
{
    const std::size_t window = kWindow;
    const std::string uhcBad = "\xA2\xE8";
    const std::string shiftOut = "\x0E";
    const std::string r = kReplacement;
    // KS X 1001 B0 A1: U+AC00; E8 E8: U+F9BB; E8 A1: U+70CF. UHC's 95 95: U+BE2C. CNS 11643
    // plane 3, 21 21 (designated by ESC $ + I, shifted to by ESC O): U+4E28. GB 2312 30 21
    // (designated for the shift-out by ESC $ ) A): U+554A.
    const std::string ga = "\xEA\xB0\x80";
    const std::string uF9BB = "\xEF\xA6\xBB";
    const std::string u70CF = "\xE7\x83\x8F";
    const std::string uBE2C = "\xEB\xB8\xAC";
    const std::string plane3First = "\xE4\xB8\xA8";
    const std::string plane3 = "\x1B$+I";
    const std::string gb2312Shifted = "\x1B$)A\x0E";
    const std::string u554A = "\xE5\x95\x8A";
    const std::string x(window, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        std::string utf8;
    };
    const Case uhc[] = {
        {"in the middle", "<a>" + uhcBad + "<b>", "<a>" + r + r + "<b>"},
        {"at the end", "<a>" + uhcBad, "<a>" + r + r},
        {"after a character", "\xB0\xA1" + uhcBad + "\"", ga + r + r + "\""},
        {"one after the other", uhcBad + "<" + uhcBad + "<" + uhcBad, r + r + "<" + r + r + "<" + r + r},
        {"ending a window", x.substr(2) + uhcBad + "<b>", x.substr(2) + r + r + "<b>"},
        {"ending a window and the text", x.substr(2) + uhcBad, x.substr(2) + r + r},
        {"across two windows", x.substr(1) + uhcBad + "<b>", x.substr(1) + r + r + "<b>"},
        {"beginning a window", x + uhcBad + "<b>", x + r + r + "<b>"},
        {"after a character in a later window", x + "\xB0\xA1" + uhcBad + "<", x + ga + r + r + "<"},
        {"at the end of a later window", x + "ab" + uhcBad, x + "ab" + r + r},
        {"before a character", "<a>" + uhcBad + "\xE8<b>", "<a>" + r + uF9BB + "<b>"},
        {"before a character cut short by the end", "<a>" + uhcBad + "\xA1", "<a>" + r + u70CF},
        {"before a bad byte", "<a>" + uhcBad + "\xFF</a>", "<a>" + r + r + r + "</a>"},
        // 95 95 across the end of the first window, and the same bytes after one letter.
        {"before a character cut by the end of a window", std::string(window - 3, 'a') + uhcBad + "\x95\x95<z>",
         std::string(window - 3, 'a') + r + r + uBE2C + "<z>"},
        {"before a character, in the first window", "a" + uhcBad + "\x95\x95<z>", "a" + r + r + uBE2C + "<z>"},
    };
    const Case cnExt[] = {
        {"in the middle", "<a>" + shiftOut + "<b>", "<a>" + r + "<b>"},
        {"at the end", "<a>" + shiftOut, "<a>" + r},
        {"first", shiftOut + "<b>", r + "<b>"},
        {"ending a window", x.substr(1) + shiftOut + "<b>", x.substr(1) + r + "<b>"},
        {"ending a window and the text", x.substr(1) + shiftOut, x.substr(1) + r},
        {"beginning a window", x + shiftOut + "<b>", x + r + "<b>"},
        {"before a bad byte", "<a>" + shiftOut + "\x80<b>", "<a>" + r + r + "<b>"},
        {"one after the other", "<" + shiftOut + "<" + shiftOut + "<", "<" + r + "<" + r + "<"},
        // An ESC that begins no escape sequence is a character, as the byte after it shows.
        {"after an ESC read as a character before a bad byte", plane3 + "\x1B\xFF" + shiftOut + "'<b>",
         "\x1B" + r + r + "'<b>"},
        // Calls that begin after a designation: the bytes they read are read again in the state
        // that the designation made.
        {"after a bad byte, with a designation made before it", plane3 + "\xFF\x1BO!!" + shiftOut + "<b>",
         r + plane3First + r + "<b>"},
        {"in a window begun with a designation made before it", plane3 + x.substr(4) + "\x1BO!!" + shiftOut + "<b>",
         x.substr(4) + plane3First + r + "<b>"},
        {"before a bad byte, in a window begun with a designation made before it",
         plane3 + x.substr(4) + "\x1BO!!" + shiftOut + "\x80<b>", x.substr(4) + plane3First + r + r + "<b>"},
        // A designation read in a window of its own, after a bad byte, before the window of the
        // shift-out.
        {"in a window after one with a designation and a bad byte before it",
         "\x80" + plane3 + x.substr(4) + "\x1BO!!<" + shiftOut + "<b>",
         r + x.substr(4) + plane3First + "<" + r + "<b>"},
        // Before a designation and a shift cut by the end of the window.
        {"before a designation cut by the end of a window", x.substr(3) + shiftOut + gb2312Shifted + "\x30\x21",
         x.substr(3) + r + u554A},
    };
    struct Charset {
        std::vector<const char*> names;
        const Case* cases;
        std::size_t count;
    };
    const Charset charsets[] = {
        {{"UHC", "CP949", "MSCP949", "OSF100203B5"}, uhc, sizeof uhc / sizeof uhc[0]},
        {{"ISO-2022-CN-EXT", "ISO2022CNEXT"}, cnExt, sizeof cnExt / sizeof cnExt[0]},
    };
    for (const Charset& charset : charsets) {
        for (const char* name : charset.names) {
            for (std::size_t i = 0; i < charset.count; ++i) {
                const Case& c = charset.cases[i];
                SCOPED_TRACE(std::string(name) + ", " + c.what);
                const std::string out = convertedAlone(name, c.bytes);
                const std::string& expected = c.utf8;
                const std::size_t at = firstDifference(out, expected);
                EXPECT_TRUE(out == expected)
                    << out.size() << " bytes, not " << expected.size() << "; from byte " << at << ": "
                    << testing::PrintToString(out.substr(std::min(at, out.size()), 16));
            }
        }
    }
}

// Short texts of pieces that the charsets of the tests below read in many ways: ASCII,
// characters of one charset or another (of two bytes or four, one that stands for two), UHC's
// late-read pair, lead bytes, bytes that begin nothing, escape sequences and shifts, a character
// held back; and bytes of any value among them. The same texts at every run (a fixed linear
// congruential generator).
std::vector<std::string> mixedTexts(std::size_t count, const std::vector<std::string>& pieces)
{
    std::uint32_t state = 2024;
    const auto next = [&state](std::uint32_t below) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % below;
    };
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) {
        std::string text;
        for (std::uint32_t n = 1 + next(8); n > 0; --n)
            text += next(4) == 0 ? std::string(1, static_cast<char>(next(256))) : pieces[next(pieces.size())];
        texts.push_back(text);
    }
    return texts;
}

// Runs check(text, prefix) for each text and for ASCII prefixes that put the end of the first
// window before each of its bytes and after the last (none before a bad byte moves the window).
template <class Check>
void aroundTheWindowsEnd(const std::vector<std::string>& texts, Check check)
{
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        check(text, std::string());
        for (std::size_t at = 0; at <= text.size(); ++at)
            check(text, std::string(kWindow - at, '>'));
    }
}

// A charset without shift states comes out as its text read one character at a time, each from
// the converter's initial state (CharsetReference.h), wherever the text sits against the windows:
// late-read sequences, characters cut by the end of a window, bad bytes after them.
TEST(CodePage, CharsetsWithoutShiftStatesReadOneCharacterAtATime)
{
    const std::vector<std::string> pieces = {
        // ASCII, UHC's late-read pair (three times over), characters of UHC and a lead byte
        "<", "a", "\"", "\xA2\xE8", "\xA2\xE8", "\xA2\xE8", "\xE8\xE8", "\xB0\xA1", "\x95\x95", "\xE8",
        // characters of GBK, BIG5, GB18030 (four bytes, and cut), EUC-TW, EUC-JP, BIG5-HKSCS (one
        // that stands for two), SHIFT_JIS; bytes that begin nothing
        "\xD6\xD0", "\xA4\xA4", "\x81\x30\x81\x30", "\x81\x30", "\x8E\xA2\xA1\xA1", "\x8F\xB0\xA1", "\x88\x62",
        "\x82\xA0", "\xFF", "\x80"};
    const std::vector<std::string> texts = mixedTexts(60, pieces);
    for (const char* charset :
         {"UHC", "CP949", "GBK", "BIG5", "GB18030", "EUC-JP", "EUC-TW", "BIG5-HKSCS", "SHIFT_JIS", "JOHAB"}) {
        SCOPED_TRACE(charset);
        const iconv_t cd = iconv_open("WCHAR_T", charset);
        ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
        aroundTheWindowsEnd(texts, [&](const std::string& text, const std::string& prefix) {
            const std::string expected = prefix + platform_test::readOneCharacterAtATime(cd, text.data(), text.size());
            EXPECT_EQ(convertedAlone(charset, prefix + text), expected) << prefix.size() << " bytes before";
        });
        iconv_close(cd);
    }
}

// Charsets with shift states (ISO-2022 charsets, UTF-7) or whose converters hold a letter back:
// the same bytes give the same characters wherever they sit against the windows.
TEST(CodePage, TextsReadTheSameWhereverTheirWindowsEnd)
{
    const std::vector<std::string> pieces = {
        // ASCII, a byte that begins nothing, shift-outs (three times over: ISO-2022-CN-EXT reports
        // one late where nothing is designated for it), a shift-in, single shifts
        "<", "a", "\x80", "\x0E", "\x0E", "\x0E", "\x0F", "\x1BN", "\x1BO",
        // two-byte characters; designations (GB 2312 for the shift-out, CNS 11643 planes 3 and 2,
        // KS C 5601, JIS X 0208, ASCII, JIS X 0213)
        "!!", "\x30\x21", "$\"", "\x1B$)A", "\x1B$+I", "\x1B$*H", "\x1B$)C", "\x1B$B", "\x1B(B", "\x1B$(Q",
        // UTF-7's shifts; letters that CP1255 and TSCII hold back, TSCII's byte of four letters
        "+AGE-", "+", "-", "\xE0", "\xA6\xB8", "\x82"};
    const std::vector<std::string> texts = mixedTexts(60, pieces);
    for (const char* charset : {"ISO-2022-CN-EXT", "ISO-2022-CN", "ISO-2022-JP", "ISO-2022-JP-3", "ISO-2022-KR",
                                "UTF-7", "CP1255", "CP1258", "TSCII"}) {
        SCOPED_TRACE(charset);
        aroundTheWindowsEnd(texts, [&](const std::string& text, const std::string& prefix) {
            EXPECT_EQ(convertedAlone(charset, prefix + text), prefix + convertedAlone(charset, text))
                << prefix.size() << " bytes before";
        });
    }
}

// What a probe learns of a charset is kept for the last 16 charsets converted, for every
// conversion of the process: conversions in more charsets than that, four at once, each give
// what they must. So does GBK read into UTF-16.
TEST(CodePage, ConversionsAtOnceInManyCharsetsGiveWhatEachMust)
{
    // Bad bytes after ASCII and after characters of two bytes and more, and UHC's late-read
    // pair.
    const std::string mixed = "<a>\xA2\xE8\xE8<b>\xD6\xD0\xFF\x82\xA0\xFF\xA4\xA4\x80\x8F\xB0\xA1\xFF"
                              "\x81\x30\x81\x30\xFF\x8E\xA2\xA1\xA1\xFF";
    const std::string r = kReplacement;
    struct Case {
        const char* charset;
        std::string text;
        std::string utf8; // empty: the text read one character at a time
    };
    std::vector<Case> cases;
    for (const char* charset :
         {"GBK", "GB2312", "BIG5", "UHC", "CP949", "EUC-KR", "JOHAB", "SHIFT_JIS", "CP932", "ISO-8859-1", "ISO-8859-2",
          "CP1252", "CP1251", "KOI8-R", "GB18030", "EUC-JP", "EUC-TW", "BIG5-HKSCS"})
        cases.push_back({charset, mixed, ""});
    // The alef that CP1255 holds back, and the vowel sign E (U+0BC6) that TSCII holds for the
    // consonant after it, come out before the bad byte; ISO-2022-CN-EXT's late shift-out.
    cases.push_back({"CP1255", "\xE0\xFF", "\xD7\x90" + r});
    cases.push_back({"TSCII", "a\xA6\xFFz", "a\xE0\xAF\x86" + r + "z"});
    cases.push_back({"ISO-2022-CN-EXT", "<a>\x0E\x80<b>", "<a>" + r + r + "<b>"});
    for (Case& c : cases) {
        if (c.utf8.empty()) {
            const iconv_t cd = iconv_open("WCHAR_T", c.charset);
            ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << c.charset;
            c.utf8 = platform_test::readOneCharacterAtATime(cd, c.text.data(), c.text.size());
            iconv_close(cd);
        }
    }
    EXPECT_EQ(utf16ToUtf8(gbkToUtf16(mixed)), cases[0].utf8);
    std::vector<std::vector<std::string>> atOnce(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < atOnce.size(); ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t k = 0; k < 3 * cases.size(); ++k) {
                const Case& c = cases[(k + 5 * t) % cases.size()];
                atOnce[t].push_back(convertedAlone(c.charset, c.text));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < atOnce.size(); ++t) {
        for (std::size_t k = 0; k < atOnce[t].size(); ++k) {
            const Case& c = cases[(k + 5 * t) % cases.size()];
            EXPECT_EQ(atOnce[t][k], c.utf8) << c.charset;
        }
    }
}

// The conversions write into a buffer that grows in steps as the output needs: a text that grows
// many times over (a TSCII byte is twelve bytes of UTF-8), one whose characters are replaced
// byte by byte, and one of double-byte characters come out whole, however many steps they take.
TEST(CodePage, LongConversionsComeOutWhole)
{
    struct Case {
        const char* charset;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"TSCII", repeated("\x82", 100000), repeated(kSri, 100000)},
        {"TSCII", repeated("a\x82", 50000), repeated("a" + kSri, 50000)},
        {"GBK", repeated("\xD6\xD0", 500000), repeated("\xE4\xB8\xAD", 500000)},
        {"GBK", repeated("\xFF", 300000), repeated(kReplacement, 300000)},
        // One byte before 40,000 two-byte characters: a character straddles every boundary
        // between the windows of input that the conversion reads at a time. D6 D0 in GBK and
        // A4 A4 in Big5 are U+4E2D; 82 A0 in Shift_JIS is U+3042 (row 4, cell 2).
        {"GBK", "a" + repeated("\xD6\xD0", 40000), "a" + repeated("\xE4\xB8\xAD", 40000)},
        {"BIG5", "a" + repeated("\xA4\xA4", 40000), "a" + repeated("\xE4\xB8\xAD", 40000)},
        {"Shift_JIS", "a" + repeated("\x82\xA0", 40000), "a" + repeated(kHiraganaA, 40000)},
        // Characters that stand for two: in JIS X 0213, plane 1 row 4 cell 87 is U+304B U+309A
        // (EUC-JISX0213 A4 F7, SHIFT_JISX0213 82 F5), and row 5 cell 86 is U+30F6 (A5 F6, 83 96).
        // 21,762 bytes, converted in one step to UTF-8, made glibc write U+309A without end.
        {"EUC-JISX0213", "aa" + repeated("\xA4\xF7\xA5\xF6", 5440), "aa" + repeated(kKaWithMarkAndKe, 5440)},
        {"SHIFT_JISX0213", "aa" + repeated("\x82\xF5\x83\x96", 5440), "aa" + repeated(kKaWithMarkAndKe, 5440)},
        {"SHIFT_JISX0213", repeated("a\x82\xF5\x83\x96", 40000), repeated("a" + kKaWithMarkAndKe, 40000)},
        // A vowel sign that TSCII writes before its consonant and Unicode after it, held back
        // until the consonant comes (A6 B8: KA U+0B95, then the sign E U+0BC6), and cut from it by
        // the end of a window.
        {"TSCII", repeated("a\xA6\xB8", 30000), repeated("a\xE0\xAE\x95\xE0\xAF\x86", 30000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        std::string out = "kept";
        // Held to twelve times their size (the most any charset makes of a byte), so that a
        // conversion that runs away stops.
        EXPECT_EQ(appendCharsetAsUtf8(c.charset, c.bytes.data(), c.bytes.size(), out, 12 * c.bytes.size()),
                  CharsetConversion::Converted);
        EXPECT_TRUE(out == "kept" + c.utf8) << out.size() << " bytes, not " << 4 + c.utf8.size()
                                            << ", first difference at " << firstDifference(out, "kept" + c.utf8);
        // Room for a terminator or padding after the text, without copying it again.
        EXPECT_GE(out.capacity(), out.size() + kSpareBytes);
    }
}

// A conversion may be held to a most of bytes appended: one that would append more stops and
// appends nothing, whatever the charset and however far past the most it would have gone.
TEST(CodePage, ConversionsStopAtTheirMost)
{
    const std::string tscii = repeated("\x82", 1000);            // 12,000 bytes of UTF-8
    const std::string gbk = repeated("\xD6\xD0", 1000) + "\xFF"; // 3,003
    const std::string illFormed = "ab" + repeated("\xFF", 1000); // 3,002
    struct Case {
        const char* what;
        const char* charset; // null: UTF-8, repaired
        const std::string& bytes;
        std::size_t most;
        bool appended;
    };
    const Case cases[] = {
        {"TSCII, exactly its size", "TSCII", tscii, 12000, true},
        {"TSCII, one byte less", "TSCII", tscii, 11999, false},
        {"TSCII, three times its bytes", "TSCII", tscii, 3000, false},
        {"TSCII, nothing", "TSCII", tscii, 0, false},
        {"GBK, exactly its size", "GBK", gbk, 3003, true},
        {"GBK, the replacement past the most", "GBK", gbk, 3002, false},
        {"ill-formed UTF-8, exactly its size", nullptr, illFormed, 3002, true},
        {"ill-formed UTF-8, one byte less", nullptr, illFormed, 3001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out = "kept";
        bool appended = false;
        if (c.charset == nullptr) {
            EXPECT_EQ(utf8RepairedSize(c.bytes.data(), c.bytes.size()), 3002u);
            appended = appendAsUtf8(c.bytes.data(), c.bytes.size(), out, c.most);
        } else {
            const CharsetConversion result =
                appendCharsetAsUtf8(c.charset, c.bytes.data(), c.bytes.size(), out, c.most);
            EXPECT_NE(result, CharsetConversion::Unknown);
            appended = result == CharsetConversion::Converted;
        }
        EXPECT_EQ(appended, c.appended);
        if (appended)
            EXPECT_EQ(out.size(), 4 + c.most);
        else
            EXPECT_EQ(out, "kept");
    }
}

} // namespace
