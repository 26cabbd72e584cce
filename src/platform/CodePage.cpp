#include "platform/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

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

// Makes out `size` bytes long, its first `kept` bytes as they were, in a new buffer with room for
// `room` + kSpareBytes bytes more: exactly that, where std::string's own growth would double it.
void resizeBuffer(std::string& out, size_t kept, size_t size, size_t room = 0)
{
    std::string bigger;
    bigger.reserve(size + room + kSpareBytes);
    bigger.assign(out, 0, kept);
    bigger.resize(size);
    out.swap(bigger);
}

const size_t kNoLimit = static_cast<size_t>(-1);

// The input bytes handed to iconv in one call.
const size_t kWindow = 64 * 1024;
// The most bytes of output one byte of input gives in any charset iconv knows (a TSCII byte
// stands for up to four Tamil letters, twelve bytes of UTF-8; every other one for at most one
// character), and some room for characters a charset holds back until the next byte.
const size_t kMostOutputPerByte = 12;
const size_t kHeldBack = 64;

// Runs an iconv conversion over all of the input, appending its output to out; each byte that
// starts no valid character (or a character cut off by the end) becomes the replacement bytes,
// and the conversion starts afresh after it. iconv writes straight into out's buffer, a window
// of input at a time, with room for the most that window can give: iconv never runs out of room
// in the middle of a character (some converters, TSCII's among them, garble a character they
// are stopped in). The buffer starts with room for the input and half as much again (what a
// double-byte charset such as GBK needs at most) and doubles when it is short of room, so the
// whole conversion takes a few iconv calls for each window and a few copies whatever the text
// (and one call more for each bad byte). It never grows past `most` bytes appended: when the
// output needs more, the conversion stops there and the answer is false, with out as it was.
bool convertReplacing(iconv_t cd, const char* bytes, size_t count, const char* replacement, size_t replacementSize,
                      std::string& out, size_t most)
{
    const size_t start = out.size();
    const size_t limit = most < kNoLimit / 2 - start ? start + most : kNoLimit / 2;
    size_t used = start;
    // Room for `wanted` bytes after the output, as far as the limit allows.
    const auto makeRoom = [&](size_t wanted) {
        if (out.size() - used < wanted && out.size() < limit)
            resizeBuffer(out, used, std::min(limit, std::max(out.size() * 2, used + wanted)));
    };
    const auto fail = [&]() {
        out.resize(start);
        return false;
    };
    resizeBuffer(out, start, std::min(limit, start + count + count / 2 + kHeldBack));
    char* in = const_cast<char*>(bytes);
    size_t inLeft = count;
    while (inLeft > 0) {
        const size_t window = std::min(inLeft, kWindow);
        makeRoom(window * kMostOutputPerByte + kHeldBack);
        size_t windowLeft = window;
        char* outPtr = &out[used];
        size_t outLeft = out.size() - used;
        const size_t r = iconv(cd, &in, &windowLeft, &outPtr, &outLeft);
        used = static_cast<size_t>(outPtr - out.data());
        inLeft -= window - windowLeft;
        if (r != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG) {
            // Out of room: at the limit, the output needs more than it allows.
            if (out.size() >= limit)
                return fail();
            makeRoom(out.size() - used + 1);
            continue;
        }
        // A character cut off by the end of the window: the next window begins with it.
        if (errno == EINVAL && windowLeft < inLeft && windowLeft < window)
            continue;
        // A byte that starts no valid character (EILSEQ), or a lead byte cut off by the end of
        // the text (EINVAL): one replacement character, then go on after that byte.
        makeRoom(replacementSize);
        if (out.size() - used < replacementSize)
            return fail();
        std::memcpy(&out[used], replacement, replacementSize);
        used += replacementSize;
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // A stateful charset may end with a shift back to its initial state, or with characters it
    // held back for the next byte.
    for (;;) {
        makeRoom(kHeldBack);
        char* outPtr = &out[used];
        size_t outLeft = out.size() - used;
        const size_t r = iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        used = static_cast<size_t>(outPtr - out.data());
        if (r != static_cast<size_t>(-1) || errno != E2BIG)
            break;
        if (out.size() >= limit)
            return fail();
        makeRoom(out.size() - used + 1);
    }
    out.resize(used);
    return true;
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
    convertReplacing(cd, gbk.data(), gbk.size(), "\xFD\xFF", 2, units, kNoLimit);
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

size_t utf8RepairedSize(const char* bytes, size_t count)
{
    const unsigned char* s = reinterpret_cast<const unsigned char*>(bytes);
    size_t size = count;
    for (size_t i = 0; i < count;) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const Utf8Char c = decodeUtf8(s, i, count);
        if (!c.valid)
            size = size - c.taken + 3;
        i += c.taken;
    }
    return size;
}

bool appendAsUtf8(const char* bytes, size_t count, std::string& out, size_t most)
{
    const size_t size = utf8RepairedSize(bytes, count);
    if (size > most)
        return false;
    if (out.capacity() < out.size() + size + kSpareBytes)
        resizeBuffer(out, out.size(), out.size(), size);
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
    return true;
}

CharsetConversion appendCharsetAsUtf8(const std::string& charset, const char* bytes, size_t count, std::string& out,
                                      size_t most)
{
    if (!plainCharsetName(charset))
        return CharsetConversion::Unknown;
    iconv_t cd = iconv_open("UTF-8", charset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return CharsetConversion::Unknown;
    std::string markup;
    convertReplacing(cd, kMarkupCharacters, sizeof kMarkupCharacters - 1, kReplacementUtf8, 3, markup, kNoLimit);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    CharsetConversion result = CharsetConversion::Unknown;
    if (markup == kMarkupCharacters)
        result = convertReplacing(cd, bytes, count, kReplacementUtf8, 3, out, most) ? CharsetConversion::Converted
                                                                                    : CharsetConversion::TooLarge;
    iconv_close(cd);
    return result;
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
