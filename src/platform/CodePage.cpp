#include "platform/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace qf {
namespace platform {

namespace {

const char16_t kReplacement = 0xFFFD;
const char kReplacementUtf8[] = "\xEF\xBF\xBD";

// The UTF-8 character at s[i], of the n bytes: the bytes it takes and whether it is well-formed
// (then cp is its code point). An ill-formed one takes its longest valid beginning, at least
// one byte, and stands for one replacement character.
struct Utf8Char {
    size_t taken;
    bool valid;
    uint32_t cp;
};

Utf8Char decodeUtf8(const unsigned char* s, size_t i, size_t n) {
    const unsigned char b = s[i];
    if (b < 0x80) return {1, true, b};
    int length = 0;
    uint32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        cp = b & 0x0F;
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        cp = b & 0x07;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return {1, false, 0};
    }
    size_t taken = 1;
    for (int k = 1; k < length; ++k) {
        if (i + k >= n) return {taken, false, 0};
        const unsigned char c = s[i + k];
        const unsigned char lo = (k == 1) ? low : 0x80;
        const unsigned char hi = (k == 1) ? high : 0xBF;
        if (c < lo || c > hi) return {taken, false, 0};
        cp = (cp << 6) | (c & 0x3F);
        ++taken;
    }
    return {taken, true, cp};
}

// Runs an iconv conversion over all of the input, appending its output; each byte that starts
// no valid character (or a character cut off by the end) becomes the replacement bytes.
void convertReplacing(iconv_t cd, const char* bytes, size_t count, const char* replacement, size_t replacementSize,
                      std::string& out) {
    char* in = const_cast<char*>(bytes);
    size_t inLeft = count;
    char buffer[512];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, sizeof buffer - outLeft);
        if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
        // A byte that starts no valid character (EILSEQ), or a lead byte cut off by the end of
        // the text (EINVAL): one replacement character, then go on after that byte.
        out.append(replacement, replacementSize);
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // A stateful charset may end with a shift back to its initial state.
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, sizeof buffer - outLeft);
}

// A charset name as charsets are named: letters, digits and - _ . : only, at most 40 of them.
// Anything else never reaches iconv.
bool plainCharsetName(const std::string& name) {
    if (name.empty() || name.size() > 40) return false;
    for (const char c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-' && c != '_' && c != '.' && c != ':') return false;
    }
    return true;
}

// The ASCII characters that XML markup is made of: a charset that maps each of them to itself
// can be read as markup before and after conversion alike.
const char kMarkupCharacters[] =
    "\t\n\r !\"#&'-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ[]_abcdefghijklmnopqrstuvwxyz";

}  // namespace

std::u16string gbkToUtf16(const std::string& gbk) {
    std::u16string out;
    if (gbk.empty()) return out;
    iconv_t cd = iconv_open("UTF-16LE", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    std::string units;
    units.reserve(gbk.size() * 2);
    convertReplacing(cd, gbk.data(), gbk.size(), "\xFD\xFF", 2, units);
    iconv_close(cd);
    out.reserve(units.size() / 2);
    for (size_t i = 0; i + 1 < units.size(); i += 2)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(units[i]) |
                                            (static_cast<unsigned char>(units[i + 1]) << 8)));
    return out;
}

std::u16string utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const Utf8Char c = decodeUtf8(s, i, n);
        i += c.taken;
        if (!c.valid) {
            out.push_back(kReplacement);
        } else if (c.cp >= 0x10000) {
            const uint32_t cp = c.cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c.cp));
        }
    }
    return out;
}

bool isUtf8(const char* bytes, size_t count) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < count;) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const Utf8Char c = decodeUtf8(s, i, count);
        if (!c.valid) return false;
        i += c.taken;
    }
    return true;
}

void appendAsUtf8(const char* bytes, size_t count, std::string& out) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(bytes);
    size_t run = 0;  // start of the well-formed bytes not yet appended
    for (size_t i = 0; i < count;) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const Utf8Char c = decodeUtf8(s, i, count);
        if (!c.valid) {
            out.append(bytes + run, i - run);
            out.append(kReplacementUtf8, 3);
            run = i + c.taken;
        }
        i += c.taken;
    }
    out.append(bytes + run, count - run);
}

bool appendCharsetAsUtf8(const std::string& charset, const char* bytes, size_t count, std::string& out) {
    if (!plainCharsetName(charset)) return false;
    iconv_t cd = iconv_open("UTF-8", charset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string markup;
    convertReplacing(cd, kMarkupCharacters, sizeof kMarkupCharacters - 1, kReplacementUtf8, 3, markup);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool keepsMarkup = markup == kMarkupCharacters;
    if (keepsMarkup) convertReplacing(cd, bytes, count, kReplacementUtf8, 3, out);
    iconv_close(cd);
    return keepsMarkup;
}

std::string utf16ToUtf8(const std::u16string& utf16) {
    std::string out;
    out.reserve(utf16.size() * 3);
    const size_t n = utf16.size();
    for (size_t i = 0; i < n; ++i) {
        uint32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;  // a lone surrogate
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace platform
}  // namespace qf
