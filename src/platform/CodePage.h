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
// it. The conversion goes through glibc iconv from the charset to UCS-4, in windows of input of
// kWindow bytes (16 KiB, CodePage.cpp) each given room for the most that any charset makes of it
// (a TSCII byte is four characters), so that no converter is ever stopped for room in the
// middle of what it writes.
//  - Each byte at which no valid character begins, or at which a character cut short by the end
//    of the text begins, is one U+FFFD, and the conversion reads on at the next byte.
//  - A charset without shift states is one whose converter reads every character as it would
//    read it at the start of a text: what a byte stands for never depends on the bytes before its
//    own character (GBK, BIG5, UHC, SHIFT_JIS, EUC-KR, EUC-JP, EUC-TW, GB18030, BIG5-HKSCS...). Its
//    text comes out as read one character at a time from the initial state: at each byte, the
//    shortest run of bytes that the converter, reset, turns wholly and without an error into
//    character(s) is one character; where no such run begins, the byte is one U+FFFD and the
//    reading goes on at the next byte. So UHC's "<a>" A2 E8 E8 "<b>" (A2 E8 unassigned, E8 E8
//    U+F9BB) is "<a>" U+FFFD U+F9BB "<b>".
//  - The charsets with shift states: ISO-2022 charsets and UTF-7, where an escape sequence or a
//    shift changes how the bytes after it read, and CP1255, CP1258, TCVN and TSCII, whose
//    converters hold a letter back for a mark that may follow. A held character comes out before
//    the bad byte; any other state stays as it was: the bytes after a bad byte in an ISO-2022
//    two-byte run are still read as two-byte characters. (Of a two-byte character that the
//    charset leaves unassigned, the first byte is the bad byte and the second begins the next
//    character: the rest of that run may read out of step, as other two-byte characters, up to
//    its next escape sequence; never as ASCII.)
//  - In every charset the same bytes give the same characters wherever they sit against the
//    windows: a prefix of markup characters of any length before a text gives that prefix
//    followed by what the text alone gives (in CP1258 and TCVN, one that ends in no letter that a
//    mark at the text's start would join). A character cut by the end of a window begins the next
//    one; what the converter holds at the end of the text is written out.
//  - The code need not know which charsets have shift states: these rules hold whatever position a converter reports a
//    bad sequence at, and nothing outside the text is read. (Some report late, having read past the sequence: in glibc,
//    UHC, also named CP949, on its unassigned pair A2 E8, and ISO-2022-CN-EXT on a shift-out with nothing designated
//    for it.) A report is believed only when the bytes that its iconv call read are exactly those of the characters it
//    wrote; otherwise the bad sequence begins right after those characters (and after any bytes that only set a state,
//    such as an escape sequence). The proof costs nothing when the call read nothing; when it read as many bytes as it
//    wrote ASCII characters (no converter writes more ASCII characters than the bytes it reads for them; not for a
//    converter that holds characters back, whose call may begin with one held from before); and in a plain charset,
//    whose characters' bytes are counted from the code points written. A plain charset is one whose converter, from its
//    initial state, reads each character as one byte or two that give one code point, reads 'x' after any of them as
//    'x', and never gives the code point of a one-byte character for a two-byte one: GBK, GB2312, BIG5, UHC, EUC-KR,
//    JOHAB, SHIFT_JIS, CP932, the ISO-8859 charsets; not GB18030, EUC-JP, EUC-TW, BIG5-HKSCS, nor any charset with
//    shift states. That is learned once in a process, for the last kRememberedCharsets (16, CodePage.cpp) charsets
//    converted, by a probe of some 44,000 iconv calls (about 2 ms) at the first report that needs it. Any other report
//    has its call's bytes read again by a second converter, brought first to the state that the first one had where the
//    call began: it must write what the call wrote, and its room ends with that, so that it stops right after those
//    characters (glibc's converters check for room before they read a character or an escape sequence); the bytes it
//    then reads up to the report, one stretch at a time, set a state or begin the bad sequence. After a late report the
//    second converter, which stands before the bad byte, goes on in the first one's place: glibc's converters, on time
//    or late, are left in the state they had before a bad sequence. Where the second converter does not read a call's
//    bytes as the call did (no converter of glibc's does so), the first converter's word stands for the rest of the
//    text: the bad byte is where it stopped, or the last byte it read.
//  - Memory: the size of the UTF-8 text is measured first, without keeping it. A text past the
//    most is refused with nothing allocated for it; the output of one within it is allocated
//    once, to its size and kSpareBytes more. Besides the output the conversion holds at most
//    kMostConversionScratchBytes; the probes' findings take some 17 KiB of static storage. The
//    price is time: the text is converted twice, with one iconv call more for each bad byte; a
//    report without a free proof has the bytes of its call converted once more, and the bytes
//    since the second converter last stood beside the first (each read at most once more). The
//    figures are BM_Converts' in bench/DomainXml/ParseBoundsBench.cpp.
CharsetConversion appendCharsetAsUtf8(const std::string& charset, const char* bytes, size_t count, std::string& out,
                                      size_t most = static_cast<size_t>(-1));

}  // namespace platform
}  // namespace qf
