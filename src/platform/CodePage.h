#pragma once
// Code-page conversions on Linux means. GBK (code page 936) and other named charsets go through
// glibc iconv; UTF-8 and UTF-16 are converted here. Invalid input never stops a conversion: each bad sequence becomes
// U+FFFD (for UTF-8 output: EF BF BD) and the conversion goes on.

#include <cstddef>
#include <string>

namespace qf {
namespace platform {

std::u16string gbkToUtf16(const std::string& gbk);
std::u16string utf8ToUtf16(const std::string& utf8);
std::string utf16ToUtf8(const std::u16string& utf16);

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short.
bool isUtf8(const char* bytes, size_t count);
// The size of the UTF-8 text that appendAsUtf8 makes of the bytes, found without making it.
size_t utf8RepairedSize(const char* bytes, size_t count);

// The appending functions below write their output into out's buffer, grown to fit it with room
// for at least kSpareBytes more (a terminator or padding that a caller adds after it), in large
// steps and never by one character or chunk at a time.
constexpr size_t kSpareBytes = 16;

// Appends the bytes to out as UTF-8: well-formed sequences as they are, each ill-formed one
// (its longest valid beginning, or a single byte) as U+FFFD. False, with nothing appended, when
// that would append more than `most` bytes: the size is measured before anything is appended.
bool appendAsUtf8(const char* bytes, size_t count, std::string& out, size_t most = static_cast<size_t>(-1));

// What appendCharsetAsUtf8 made of a text.
enum class CharsetConversion {
    // Converted and appended.
    Converted,
    // Nothing appended: the name is not a plain charset name (letters, digits, - _ . : and at
    // most 40 of them), iconv does not know it, or the charset does not keep the ASCII
    // characters of XML markup as they are.
    Unknown,
    // Nothing appended: the UTF-8 text would take more than the most allowed. The conversion
    // stopped as soon as its output passed that, so no more than that was ever allocated.
    TooLarge,
};

// Appends the bytes, in the named charset, to out converted to UTF-8, at most `most` bytes of
// it; each byte that starts no valid character becomes U+FFFD.
CharsetConversion appendCharsetAsUtf8(const std::string& charset, const char* bytes, size_t count, std::string& out,
                                      size_t most = static_cast<size_t>(-1));

}  // namespace platform
}  // namespace qf
