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
// Appends the bytes to out as UTF-8: well-formed sequences as they are, each ill-formed one
// (its longest valid beginning, or a single byte) as U+FFFD.
void appendAsUtf8(const char* bytes, size_t count, std::string& out);
// Appends the bytes, in the named charset, to out converted to UTF-8; each byte that starts no
// valid character becomes U+FFFD. False, with nothing appended, when the name is not a plain
// charset name (letters, digits, - _ . : and at most 40 of them), when iconv does not know
// it, or when the charset does not keep the ASCII characters of XML markup as they are.
bool appendCharsetAsUtf8(const std::string& charset, const char* bytes, size_t count, std::string& out);

}  // namespace platform
}  // namespace qf
