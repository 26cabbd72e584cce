#include "platform/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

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

const wchar_t kReplacementPoint = 0xFFFD;

static_assert(sizeof(wchar_t) == 4, "iconv's WCHAR_T is taken to be UCS-4");

// The input bytes handed to iconv in one call.
const size_t kWindow = 16 * 1024;
// The most characters one byte of input gives in any charset iconv knows: a TSCII byte stands for
// up to four Tamil letters, a byte of any other charset for at most one character (a two-byte
// character that stands for two, as in EUC-JISX0213, BIG5-HKSCS, gives one for each byte). And
// room for the characters a converter holds back from one call to the next.
const size_t kMostCharactersPerByte = 4;
const size_t kHeldBack = 64;

// The bytes of UTF-8 that a code point takes (as U+FFFD where UTF-8 cannot hold it).
size_t utf8Length(uint32_t cp)
{
    return 1 + (cp >= 0x80) + (cp >= 0x800) + (cp >= 0x10000 && cp <= 0x10FFFF);
}

// A code point that iconv wrote.
uint32_t codePoint(wchar_t unit)
{
    return static_cast<uint32_t>(unit);
}

// Writes the code point as UTF-8 at p (utf8Length(cp) bytes); a surrogate or a number past
// U+10FFFF is written as U+FFFD.
char* writeUtf8(uint32_t cp, char* p)
{
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        cp = 0xFFFD;
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | (cp >> 6));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (cp >> 12));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (cp >> 18));
        *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return p;
}

// What iconv_open answers for a charset it does not know.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Whether the charset's converter holds a character back until it sees the next one (a letter
// that a following mark may join: CP1255, CP1258, TCVN, TSCII's vowel signs written before their
// consonant): a byte of it that iconv takes without writing anything, and writes when told that
// the text has ended. Such a converter keeps nothing else from one character to the next.
bool holdsCharactersBack(const std::string& charset)
{
    iconv_t cd = iconv_open("WCHAR_T", charset.c_str());
    if (cd == kNoConverter)
        return false;
    bool holds = false;
    for (int b = 0; b < 256 && !holds; ++b) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char byte = static_cast<char>(b);
        char* in = &byte;
        size_t inLeft = 1;
        wchar_t out[kHeldBack];
        char* outPtr = reinterpret_cast<char*>(out);
        size_t outLeft = sizeof out;
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
            outLeft != sizeof out)
            continue;
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        holds = outLeft != sizeof out;
    }
    iconv_close(cd);
    return holds;
}

// What became of a decoding.
enum class Decoded {
    // Every byte was read.
    Whole,
    // The sink wanted no more.
    Stopped,
    // The converter made no progress where every converter iconv knows makes some, or told of
    // a position outside what it was given: its output cannot be trusted.
    Stuck,
};

// The code points that the spare converter writes at a time when it reads a stretch again.
const size_t kRereadPoints = 1024;

// One iconv call over [start, end) with room for `room` code points at out: where the converter
// says it stopped, what it wrote and its error (0 for none).
struct Call {
    const char* start;
    const char* stop;
    size_t written;
    int error;
};

Call convert(iconv_t cd, const char* start, const char* end, wchar_t* out, size_t room)
{
    char* in = const_cast<char*>(start);
    size_t inLeft = static_cast<size_t>(end - start);
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = room * sizeof(wchar_t);
    const size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    const int error = r == static_cast<size_t>(-1) ? errno : 0;
    return {start, in, room - outLeft / sizeof(wchar_t), error};
}

// The text of a named charset as code points, through glibc iconv. The conversion goes from the
// charset straight to WCHAR_T (UCS-4), one iconv step, in windows of kWindow bytes, each with
// room for all the characters it can give: a converter is then never cut short in the middle of
// what it writes. (glibc's EUC-JISX0213 and SHIFT_JISX0213 converters, stopped for room between
// the two characters that one of their characters stands for, write the second one again and
// again at every later call and read no further; a conversion to UTF-8 takes two steps, and glibc
// stops the first one for room at the end of each of its own buffers between them, whatever room
// the caller gives.)
class CharsetDecoder {
public:
    explicit CharsetDecoder(const std::string& charset)
        : m_charset(charset), m_cd(iconv_open("WCHAR_T", charset.c_str()))
    {}
    ~CharsetDecoder()
    {
        if (known())
            iconv_close(m_cd);
        if (m_spare != kNoConverter)
            iconv_close(m_spare);
    }
    CharsetDecoder(const CharsetDecoder&) = delete;
    CharsetDecoder& operator=(const CharsetDecoder&) = delete;

    bool known() const { return m_cd != kNoConverter; }

    // Decodes the bytes from the converter's initial state and hands the code points to
    // sink(const wchar_t* points, size_t n), a run at a time; the sink answers false to stop.
    // Each byte at which iconv finds no valid character (EILSEQ), or a character cut short by
    // the end of the text (EINVAL there), is one U+FFFD, and the bytes after it are read on:
    //  - a converter that holds characters back writes them first (iconv with a null input), so
    //    that a bad byte takes no valid character with it;
    //  - any other converter is left in its state: its shift state (an ISO-2022 charset's
    //    two-byte run) stays as it was, so that the bytes after a bad byte read as they would
    //    have read without it. (A reset would make the rest of a two-byte run read as ASCII,
    //    quotes and angle brackets included.)
    // A converter that reports a bad sequence after it has read on (badStart) is not taken at
    // its word: the bad byte is found again, and nothing outside the text is ever read.
    // A character cut by the end of a window (EINVAL, more bytes after it) begins the next
    // window. After the last byte, iconv with a null input writes what the converter still
    // holds. A call that reads nothing and reports neither a bad nor a cut character, or that
    // runs out of the room that the most any charset gives leaves it, is no progress: the
    // decoding stops there as Stuck.
    template <class Sink>
    Decoded decode(const char* bytes, size_t count, Sink&& sink)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        const size_t room = std::min(count, kWindow) * kMostCharactersPerByte + kHeldBack;
        if (m_scratch.size() < room)
            m_scratch.assign(room, 0);
        const char* in = bytes;
        const char* const end = bytes + count;
        while (in < end) {
            const char* const windowEnd = in + std::min(static_cast<size_t>(end - in), kWindow);
            Call call = convert(m_cd, in, windowEnd, m_scratch.data(), m_scratch.size());
            // Until what the call reports is dealt with: a call that read on past a bad
            // sequence may leave a call of its own to deal with after it.
            for (;;) {
                if (call.stop < call.start || call.stop > windowEnd)
                    return Decoded::Stuck;
                if (call.error == 0 || call.error == E2BIG) {
                    // Input left without an error: progress while the call read something. Out
                    // of room: more than any charset gives.
                    if (!hand(call.written, sink))
                        return Decoded::Stopped;
                    if (call.error == 0 && call.stop > call.start) {
                        in = call.stop;
                        break;
                    }
                    return Decoded::Stuck;
                }
                // A character cut by the end of the window: the next window begins with it.
                if (call.error == EINVAL && windowEnd < end && call.stop > call.start) {
                    if (!hand(call.written, sink))
                        return Decoded::Stopped;
                    in = call.stop;
                    break;
                }
                if (call.error != EILSEQ && call.error != EINVAL)
                    return Decoded::Stuck;
                const Bad bad = badStart(call, windowEnd);
                if (!hand(call.written + bad.more, sink))
                    return Decoded::Stopped;
                if (bad.start != nullptr && holdsBack() && !hand(flush().written, sink))
                    return Decoded::Stopped;
                if (!sink(&kReplacementPoint, 1))
                    return Decoded::Stopped;
                if (bad.start != nullptr) {
                    in = bad.start + 1;
                    break;
                }
                // The converter's own word, when its state cannot be had again: the last byte it
                // read is the bad one, and the conversion goes on where the converter stopped.
                if (bad.check.start == nullptr) {
                    in = call.stop;
                    break;
                }
                std::copy_n(m_scratch.begin() + static_cast<std::ptrdiff_t>(call.written), bad.check.written,
                            m_scratch.begin());
                call = bad.check;
            }
        }
        const Call last = flush();
        if (last.error != 0)
            return Decoded::Stuck;
        return hand(last.written, sink) ? Decoded::Whole : Decoded::Stopped;
    }

    // The most bytes the decoder's scratch buffers take, whatever the text.
    static constexpr size_t kMostScratchBytes =
        (kWindow * kMostCharactersPerByte + kHeldBack + kRereadPoints) * sizeof(wchar_t);

private:
    // Where the bad sequence of a call that ended in EILSEQ or EINVAL begins.
    struct Bad {
        // Its first byte, m_cd in the state there; null when that state cannot be had again (the
        // last byte that the call read then stands as the bad byte).
        const char* start;
        // Code points that the converter wrote when asked again, before it failed at the same
        // place (characters it held back): they follow the call's own in the scratch buffer.
        size_t more;
        // With a null start, the second look (made from where the call stopped, unless that is
        // the window's end: then its start is null), which the decoding goes on from.
        Call check;
    };

    // Most converters stop at the first byte of a bad sequence and report it there: asked again
    // from there, they fail at once. Those that read past it first (appendCharsetAsUtf8 in
    // CodePage.h names them) are caught by that second look, or by a report at the window's
    // end, where no byte is left to be bad. The bytes that the call read, all but the last, are
    // then converted again from the initial state in the spare converter: where that stops,
    // having written what the call wrote, the bad sequence begins, and the spare converter, in
    // its state there, takes over. Where those bytes read otherwise from the initial state (a
    // designation made before the call), the converter's word is all there is. Each stretch read
    // again is one that a call read once before, and the second look reads on at most to the
    // next report, which the decoding reads once more: the cost stays linear in the text.
    Bad badStart(const Call& call, const char* windowEnd)
    {
        Bad bad{call.stop, 0, {nullptr, nullptr, 0, 0}};
        if (call.stop == call.start)
            return bad;
        if (call.stop < windowEnd) {
            bad.check =
                convert(m_cd, call.stop, windowEnd, m_scratch.data() + call.written, m_scratch.size() - call.written);
            if (bad.check.stop == call.stop && (bad.check.error == EILSEQ || bad.check.error == EINVAL)) {
                bad.more = bad.check.written;
                return bad;
            }
        }
        bad.start = reread(call);
        if (bad.start != nullptr)
            std::swap(m_cd, m_spare);
        return bad;
    }

    // The bytes of the call but its last, converted again in the spare converter from the
    // initial state: where it stops, when it writes what the call wrote and stops there for a
    // bad or cut character (or at the end of those bytes); else null.
    const char* reread(const Call& call)
    {
        if (m_spare == kNoConverter)
            m_spare = iconv_open("WCHAR_T", m_charset.c_str());
        if (m_spare == kNoConverter)
            return nullptr;
        if (m_reread.size() < kRereadPoints)
            m_reread.assign(kRereadPoints, 0);
        iconv(m_spare, nullptr, nullptr, nullptr, nullptr);
        const char* const end = call.stop - 1;
        const char* from = call.start;
        size_t compared = 0;
        for (;;) {
            const Call again = convert(m_spare, from, end, m_reread.data(), m_reread.size());
            if (again.stop < from || again.stop > end || again.written > call.written - compared ||
                !std::equal(m_reread.begin(), m_reread.begin() + static_cast<std::ptrdiff_t>(again.written),
                            m_scratch.begin() + static_cast<std::ptrdiff_t>(compared)))
                return nullptr;
            compared += again.written;
            from = again.stop;
            if (again.error == E2BIG && again.written > 0)
                continue;
            if (compared != call.written)
                return nullptr;
            if (again.error == 0)
                return again.stop;
            if ((again.error == EILSEQ || again.error == EINVAL) && again.stop < end)
                return again.stop;
            return nullptr;
        }
    }

    // Has the converter write what it holds back into the scratch buffer (iconv with a null
    // input): what it wrote and its error.
    Call flush()
    {
        char* outPtr = reinterpret_cast<char*>(m_scratch.data());
        size_t outLeft = m_scratch.size() * sizeof(wchar_t);
        const size_t r = iconv(m_cd, nullptr, nullptr, &outPtr, &outLeft);
        return {nullptr, nullptr, m_scratch.size() - outLeft / sizeof(wchar_t),
                r == static_cast<size_t>(-1) ? errno : 0};
    }

    // Hands the first `n` code points of the scratch buffer to the sink.
    template <class Sink>
    bool hand(size_t n, Sink& sink)
    {
        return n == 0 || sink(static_cast<const wchar_t*>(m_scratch.data()), n);
    }

    bool holdsBack()
    {
        if (m_holdsBack < 0)
            m_holdsBack = holdsCharactersBack(m_charset) ? 1 : 0;
        return m_holdsBack == 1;
    }

    std::string m_charset;
    iconv_t m_cd;
    // The second converter of the charset, opened at the first converter that reads past a bad
    // sequence.
    iconv_t m_spare = kNoConverter;
    int m_holdsBack = -1;
    std::vector<wchar_t> m_scratch;
    std::vector<wchar_t> m_reread;
};

static_assert(CharsetDecoder::kMostScratchBytes <= kMostConversionScratchBytes,
              "the header states the most a conversion holds besides its output");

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
    CharsetDecoder decoder("GBK");
    if (!decoder.known())
        return out;
    // One unit for each byte at most: a GBK character of one or two bytes is one unit of the
    // Basic Multilingual Plane, and so is each replacement.
    out.reserve(gbk.size());
    const Decoded decoded = decoder.decode(gbk.data(), gbk.size(), [&out](const wchar_t* points, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            uint32_t cp = codePoint(points[i]);
            if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
                cp = kReplacement;
            if (cp >= 0x10000) {
                out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
                out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            } else {
                out.push_back(static_cast<char16_t>(cp));
            }
        }
        return true;
    });
    if (decoded != Decoded::Whole)
        out.clear();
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
    CharsetDecoder decoder(charset);
    if (!decoder.known())
        return CharsetConversion::Unknown;
    // The markup characters must come out as themselves.
    const size_t markupCount = sizeof kMarkupCharacters - 1;
    std::string markup;
    const Decoded markupDecoded =
        decoder.decode(kMarkupCharacters, markupCount, [&markup](const wchar_t* points, size_t n) {
            for (size_t i = 0; i < n; ++i) {
                const uint32_t cp = codePoint(points[i]);
                if (cp == 0 || cp >= 0x80 || markup.size() >= markupCount)
                    return false;
                markup.push_back(static_cast<char>(cp));
            }
            return true;
        });
    if (markupDecoded != Decoded::Whole || markup != kMarkupCharacters)
        return CharsetConversion::Unknown;
    // The size of the UTF-8 text first, without keeping it: nothing is allocated for a text past
    // the most, and the buffer of one within it is allocated once, to its size.
    size_t size = 0;
    const Decoded measured = decoder.decode(bytes, count, [&size, most](const wchar_t* points, size_t n) {
        size_t run = 0;
        for (size_t i = 0; i < n; ++i)
            run += utf8Length(codePoint(points[i]));
        size += run;
        return size <= most;
    });
    if (measured == Decoded::Stopped)
        return CharsetConversion::TooLarge;
    if (measured == Decoded::Stuck)
        return CharsetConversion::Unknown;
    const size_t start = out.size();
    if (out.capacity() < start + size + kSpareBytes)
        resizeBuffer(out, start, start, size);
    out.resize(start + size);
    char* p = &out[start];
    char* const end = p + size;
    // The same bytes decode the same way again; a converter that did otherwise is stopped at the
    // end of the buffer and its text is not kept.
    const Decoded written = decoder.decode(bytes, count, [&p, end](const wchar_t* points, size_t n) {
        char* q = p; // a local pointer, which the bytes written through it cannot change
        for (size_t i = 0; i < n; ++i) {
            const uint32_t cp = codePoint(points[i]);
            if (cp < 0x80 && q != end) {
                *q++ = static_cast<char>(cp);
                continue;
            }
            if (static_cast<size_t>(end - q) < utf8Length(cp)) {
                p = q;
                return false;
            }
            q = writeUtf8(cp, q);
        }
        p = q;
        return true;
    });
    if (written != Decoded::Whole || p != end) {
        out.resize(start);
        return CharsetConversion::Unknown;
    }
    return CharsetConversion::Converted;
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
        char bytes[4];
        out.append(bytes, writeUtf8(cp, bytes));
    }
    return out;
}

}  // namespace platform
}  // namespace qf
