#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qf::platform;

const std::string kReplacement = "\xEF\xBF\xBD";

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
        std::string out = "<";
        appendAsUtf8(c.bytes.data(), c.bytes.size(), out);
        EXPECT_EQ(out, "<" + (c.mended.empty() ? c.bytes : c.mended));
    }
}

TEST(CodePage, NamedCharsetsConvertToUtf8)
{
    struct Case {
        const char* charset;
        std::string bytes;
        bool known;
        std::string utf8;
    };
    const Case cases[] = {
        {"GBK", "<a>\xD6\xD0</a>", true, "<a>\xE4\xB8\xAD</a>"},
        {"gb2312", "\xD6\xD0\xFF", true, "\xE4\xB8\xAD" + kReplacement},
        {"ISO-8859-1", "caf\xE9", true, "caf\xC3\xA9"},
        {"Shift_JIS", "\x82\xA0", true, "\xE3\x81\x82"},
        {"UTF-16", "<a/>", false, ""},    // does not keep markup as it is
        {"x-unheard-of", "a", false, ""},
        {"GBK//TRANSLIT", "a", false, ""}, // not a plain name
        {"", "a", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        std::string out = "kept";
        EXPECT_EQ(appendCharsetAsUtf8(c.charset, c.bytes.data(), c.bytes.size(), out), c.known);
        EXPECT_EQ(out, "kept" + c.utf8);
    }
}

} // namespace
