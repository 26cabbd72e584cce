#pragma once
// What a text of a charset without shift states must come out as (platform/CodePage.h,
// appendCharsetAsUtf8), worked out independently of the conversion: the text read one character
// at a time through iconv, each from the converter's initial state. For the conversion's tests
// and its differential fuzz target.

#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform_test {

// No character of the charsets read here is longer than four bytes (GB18030, EUC-TW).
const std::size_t kLongestCharacter = 4;

// The code point in UTF-8; a surrogate or a number past U+10FFFF as U+FFFD.
inline void appendUtf8(std::uint32_t cp, std::string& out)
{
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The bytes as UTF-8, read a character at a time: at each byte, the shortest run of bytes that
// the converter, reset, turns wholly and without an error into character(s) is one character;
// where no such run begins, the byte is U+FFFD and the reading goes on at the next byte. `cd`
// converts the charset to WCHAR_T.
inline std::string readOneCharacterAtATime(iconv_t cd, const char* bytes, std::size_t count)
{
    std::string out;
    std::size_t at = 0;
    while (at < count) {
        std::size_t taken = 0;
        wchar_t points[16];
        std::size_t written = 0;
        for (std::size_t length = 1; taken == 0 && length <= kLongestCharacter && at + length <= count; ++length) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            char* in = const_cast<char*>(bytes + at);
            std::size_t inLeft = length;
            char* outPtr = reinterpret_cast<char*>(points);
            std::size_t outLeft = sizeof points;
            if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0) {
                taken = length;
                written = (sizeof points - outLeft) / sizeof(wchar_t);
            }
        }
        if (taken == 0) {
            appendUtf8(0xFFFD, out);
            ++at;
            continue;
        }
        for (std::size_t i = 0; i < written; ++i)
            appendUtf8(static_cast<std::uint32_t>(points[i]), out);
        at += taken;
    }
    return out;
}

} // namespace platform_test
