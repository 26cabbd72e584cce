#pragma once
// Code-page conversions on Linux means. GBK (code page 936) and other named charsets go through
// glibc iconv (see appendCharsetAsUtf8 for how); UTF-8 and UTF-16 are converted here. Invalid
// input never stops a conversion: each bad sequence becomes U+FFFD (for UTF-8 output: EF BF BD)
// and the conversion goes on.

#include <cstddef>
#include <string>

namespace qf {
namespace platform {

// GBK read as appendCharsetAsUtf8 reads a charset.
std::u16string gbkToUtf16(const std::string& gbk);
std::u16string utf8ToUtf16(const std::string& utf8);
std::string utf16ToUtf8(const std::u16string& utf16);

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short.
bool isUtf8(const char* bytes, size_t count);
// The size of the UTF-8 text that appendAsUtf8 makes of the bytes, found without making it.
size_t utf8RepairedSize(const char* bytes, size_t count);

// The appending functions below measure their output before they append it and grow out's buffer
// at most once, to fit it with room for kSpareBytes more (a terminator or padding that a caller
// adds after it).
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
    // most 40 of them), iconv does not know it, the charset does not keep the ASCII characters
    // of XML markup as they are, or its converter stopped making progress on the text or told of
    // a position outside it (which no converter of glibc's does: see appendCharsetAsUtf8).
    Unknown,
    // Nothing appended: the UTF-8 text would take more than the most allowed. Nothing was
    // allocated for it.
    TooLarge,
};

// The most bytes that appendCharsetAsUtf8 holds besides its output, whatever the text.
constexpr size_t kMostConversionScratchBytes = 280 * 1024;

// Appends the bytes, in the named charset, to out converted to UTF-8, at most `most` bytes of
// it. The conversion goes through glibc iconv from the charset to UCS-4, in windows of input
// each given room for the most that any charset makes of it (a TSCII byte is four characters),
// so that no converter is ever stopped for room in the middle of what it writes.
//  - Each byte at which the converter finds no valid character, or a character cut short by the
//    end of the text, is one U+FFFD, and the conversion reads on after that byte. A character
//    that the converter held back (a letter that a following mark may join, in CP1255, CP1258,
//    TCVN and TSCII) comes out before it, and the converter's shift state stays as it was: the
//    bytes after a bad byte in an ISO-2022 two-byte run are still read as two-byte characters.
//    (Of a two-byte character that the charset leaves unassigned, the first byte is the bad
//    byte and the second begins the next character: the rest of that run may read out of step,
//    as other two-byte characters, up to its next escape sequence; never as ASCII.)
//  - That holds whatever position the converter reports a bad sequence at, and nothing outside
//    the text is read. A few converters read past a bad sequence before they report it (in
//    glibc: UHC, also named CP949, on its unassigned pair A2 E8; ISO-2022-CN-EXT on a shift-out
//    with no character set designated for it); asked again where they stopped, they read on,
//    and the bytes of that call are then converted again from the converter's initial state to
//    find the bad byte. So "<a>" A2 E8 "<b>" in UHC is "<a>", U+FFFD for A2, U+FFFD for E8 (a
//    lead byte that "<" cannot follow), "<b>". Where those bytes do not read the same from the
//    initial state (a designation made before them), the last byte that the converter read is
//    the bad byte.
//  - A character cut by the end of a window begins the next one; what the converter holds at
//    the end of the text is written out.
//  - Memory: the size of the UTF-8 text is measured first, without keeping it. A text past the
//    most is refused with nothing allocated for it; the output of one within it is allocated
//    once, to its size and kSpareBytes more. Besides the output the conversion holds at most
//    kMostConversionScratchBytes. The price is time: the text is converted twice, with one
//    iconv call more for each bad byte (two for one after a valid character), and a converter
//    that reports late has the bytes before each such report converted once more.
CharsetConversion appendCharsetAsUtf8(const std::string& charset, const char* bytes, size_t count, std::string& out,
                                      size_t most = static_cast<size_t>(-1));

}  // namespace platform
}  // namespace qf
