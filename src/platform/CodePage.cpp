#include "platform/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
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

// Has the converter write what it holds back (iconv with a null input) at out: what it wrote and
// its error.
Call finish(iconv_t cd, wchar_t* out, size_t room)
{
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = room * sizeof(wchar_t);
    const size_t r = iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    return {nullptr, nullptr, room - outLeft / sizeof(wchar_t), r == static_cast<size_t>(-1) ? errno : 0};
}

void reset(iconv_t cd)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
}

// What a probe of its converter tells of a charset (appendCharsetAsUtf8 in CodePage.h says what
// each of them is for).
struct CharsetTraits {
    // It holds a character back: a byte that it takes without writing anything, from its initial
    // state, and writes when told that the text has ended (CP1255, CP1258, TCVN, TSCII).
    bool holdsBack = false;
    // It is plain: from its initial state each of its characters is one byte or two that give
    // one code point, followed by 'x' it reads 'x' as 'x', and no code point of a one-byte
    // character is one of a two-byte character.
    bool plain = false;
    // Of a plain charset: which ASCII code points its one-byte characters give, and the others
    // they give, in order.
    uint64_t asciiOneByte[2] = {};
    uint16_t otherOneByteCount = 0;
    uint32_t otherOneByte[256] = {};

    bool isOneByte(uint32_t cp) const
    {
        if (cp < 0x80)
            return (asciiOneByte[cp >> 6] >> (cp & 63)) & 1;
        const uint32_t* const last = otherOneByte + otherOneByteCount;
        return otherOneByteCount > 0 && cp >= otherOneByte[0] && cp <= last[-1] &&
               std::binary_search(otherOneByte, last, cp);
    }
    // Of a plain charset: the bytes of the characters that wrote these code points.
    size_t bytesOf(const wchar_t* points, size_t n) const
    {
        size_t bytes = 0;
        for (size_t i = 0; i < n; ++i)
            bytes += isOneByte(codePoint(points[i])) ? 1 : 2;
        return bytes;
    }
};

// Probes the charset's converter (left in its initial state): each byte alone, each one-byte
// character followed by 'x', and each pair that begins with a byte that is no character alone,
// followed by 'x' (and alone, where it gives no character). About 44,000 iconv calls for a
// charset of two-byte characters, some 2 ms.
CharsetTraits probeTraits(iconv_t cd)
{
    CharsetTraits traits;
    bool plain = true;
    bool alone[256] = {}; // a character alone
    uint32_t points[256] = {};
    wchar_t out[kHeldBack];
    for (int b = 0; b < 256; ++b) {
        reset(cd);
        const char byte[] = {static_cast<char>(b), 'x'};
        const Call one = convert(cd, byte, byte + 1, out, kHeldBack);
        if (one.error == 0 && one.stop == byte + 1 && one.written == 1) {
            alone[b] = true;
            points[b] = codePoint(out[0]);
            reset(cd);
            const Call followed = convert(cd, byte, byte + 2, out, kHeldBack);
            plain = plain && followed.error == 0 && followed.stop == byte + 2 && followed.written == 2 &&
                    codePoint(out[1]) == 'x';
            continue;
        }
        if ((one.error == EILSEQ || one.error == EINVAL) && one.stop == byte && one.written == 0)
            continue;
        plain = false;
        if (one.error == 0 && one.stop == byte + 1 && one.written == 0)
            traits.holdsBack = traits.holdsBack || finish(cd, out, kHeldBack).written > 0;
    }
    plain = plain && alone[static_cast<unsigned char>('x')] && points[static_cast<unsigned char>('x')] == 'x';
    size_t others = 0;
    for (int b = 0; b < 256 && plain; ++b) {
        if (alone[b] && points[b] < 0x80)
            traits.asciiOneByte[points[b] >> 6] |= uint64_t(1) << (points[b] & 63);
        else if (alone[b])
            traits.otherOneByte[others++] = points[b];
    }
    std::sort(traits.otherOneByte, traits.otherOneByte + others);
    traits.otherOneByteCount = static_cast<uint16_t>(others);
    for (int b = 0; b < 256 && plain; ++b) {
        for (int t = 0; t < 256 && plain && !alone[b]; ++t) {
            reset(cd);
            const char pair[] = {static_cast<char>(b), static_cast<char>(t), 'x'};
            const Call two = convert(cd, pair, pair + 3, out, kHeldBack);
            if (two.error == 0 && two.stop == pair + 3 && two.written == 2 && codePoint(out[1]) == 'x' &&
                !traits.isOneByte(codePoint(out[0])))
                continue;
            // No character: the pair alone is refused too, and not taken for the beginning of a
            // longer character.
            reset(cd);
            const Call refused = convert(cd, pair, pair + 2, out, kHeldBack);
            plain = two.error == EILSEQ && two.written == 0 && refused.error == EILSEQ && refused.written == 0;
        }
    }
    reset(cd);
    traits.plain = plain;
    return traits;
}

// What the probes found of the charsets last converted, kept for the process: a charset is
// probed once while it stays among them.
const size_t kRememberedCharsets = 16;
const size_t kMostRememberedName = 40;

struct RememberedCharset {
    char name[kMostRememberedName + 1] = {};
    CharsetTraits traits;
};

std::mutex rememberedMutex;
RememberedCharset remembered[kRememberedCharsets];
size_t rememberedCount = 0;
size_t rememberedNext = 0;

// The charset's traits, from a probe of `probe` (a converter of it, left in its initial state)
// unless they are remembered.
CharsetTraits charsetTraits(const std::string& charset, iconv_t probe)
{
    {
        std::lock_guard<std::mutex> lock(rememberedMutex);
        for (size_t i = 0; i < rememberedCount; ++i)
            if (charset == remembered[i].name)
                return remembered[i].traits;
    }
    const CharsetTraits traits = probeTraits(probe);
    if (charset.size() <= kMostRememberedName) {
        std::lock_guard<std::mutex> lock(rememberedMutex);
        for (size_t i = 0; i < rememberedCount; ++i)
            if (charset == remembered[i].name)
                return traits; // probed meanwhile by another conversion
        RememberedCharset& slot = remembered[rememberedNext];
        std::copy(charset.begin(), charset.end(), slot.name);
        slot.name[charset.size()] = '\0';
        slot.traits = traits;
        rememberedNext = (rememberedNext + 1) % kRememberedCharsets;
        rememberedCount = std::max(rememberedCount, rememberedNext == 0 ? kRememberedCharsets : rememberedNext);
    }
    return traits;
}

// Whether the code points are all ASCII.
bool allAscii(const wchar_t* points, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (codePoint(points[i]) >= 0x80)
            return false;
    return true;
}

// The code points that the spare converter writes at a time when it reads a stretch again, and
// the bytes it is given at a time where it must not run out of room: the most characters they
// give, with the characters held back from before.
const size_t kRereadPoints = 1024;
const size_t kRereadBytes = (kRereadPoints - kHeldBack) / kMostCharactersPerByte;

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
    // Each bad byte (badByte finds it, wherever the converter reports a bad sequence or a
    // character cut short by the end of the text) is one U+FFFD, and the bytes after it are read
    // on:
    //  - a converter that holds characters back writes them first (iconv with a null input), so
    //    that a bad byte takes no valid character with it;
    //  - any other converter is left in its state: its shift state (an ISO-2022 charset's
    //    two-byte run) stays as it was, so that the bytes after a bad byte read as they would
    //    have read without it. (A reset would make the rest of a two-byte run read as ASCII,
    //    quotes and angle brackets included.)
    // A character cut by the end of a window (EINVAL, more bytes after it) begins the next
    // window. After the last byte, iconv with a null input writes what the converter still
    // holds. A call that reads nothing and reports neither a bad nor a cut character, or that
    // runs out of the room that the most any charset gives leaves it, is no progress: the
    // decoding stops there as Stuck.
    template <class Sink>
    Decoded decode(const char* bytes, size_t count, Sink&& sink)
    {
        reset(m_cd);
        m_textStart = bytes;
        m_spareAt = bytes;
        m_spareLost = false;
        if (m_spare != kNoConverter)
            reset(m_spare);
        const size_t room = std::min(count, kWindow) * kMostCharactersPerByte + kHeldBack;
        if (m_scratch.size() < room)
            m_scratch.assign(room, 0);
        const char* in = bytes;
        const char* const end = bytes + count;
        while (in < end) {
            const char* const windowEnd = in + std::min(static_cast<size_t>(end - in), kWindow);
            const Call call = convert(m_cd, in, windowEnd, m_scratch.data(), m_scratch.size());
            if (call.stop < call.start || call.stop > windowEnd)
                return Decoded::Stuck;
            if (call.error == 0 || call.error == E2BIG) {
                // Input left without an error: progress while the call read something. Out of
                // room: more than any charset gives.
                if (!hand(call.written, sink))
                    return Decoded::Stopped;
                if (call.error == 0 && call.stop > call.start) {
                    in = call.stop;
                    continue;
                }
                return Decoded::Stuck;
            }
            // A character cut by the end of the window: the next window begins with it.
            if (call.error == EINVAL && windowEnd < end && call.stop > call.start) {
                if (!hand(call.written, sink))
                    return Decoded::Stopped;
                in = call.stop;
                continue;
            }
            if (call.error != EILSEQ && call.error != EINVAL)
                return Decoded::Stuck;
            const char* const bad = badByte(call, windowEnd);
            if (!hand(call.written, sink))
                return Decoded::Stopped;
            if (traits().holdsBack && !hand(finish(m_cd, m_scratch.data(), m_scratch.size()).written, sink))
                return Decoded::Stopped;
            if (!sink(&kReplacementPoint, 1))
                return Decoded::Stopped;
            in = bad + 1;
        }
        const Call last = finish(m_cd, m_scratch.data(), m_scratch.size());
        if (last.error != 0)
            return Decoded::Stuck;
        return hand(last.written, sink) ? Decoded::Whole : Decoded::Stopped;
    }

    // The most bytes the decoder's scratch buffers take, whatever the text.
    static constexpr size_t kMostScratchBytes =
        (kWindow * kMostCharactersPerByte + kHeldBack + kRereadPoints) * sizeof(wchar_t);

private:
    // The bad byte of a call that ended in EILSEQ, or in EINVAL at the end of the text, which
    // wrote the first call.written code points of the scratch buffer; the converter is left in
    // its state there, and the decoding goes on after that byte. (appendCharsetAsUtf8 in
    // CodePage.h says how it is found, and at what cost.) A converter that reports a bad
    // sequence on time stops at its first byte; one that reports late has read past that byte
    // without writing anything for it, so the bytes of the call's characters end before the
    // reported position. Either way, the bad byte is the first one after the call's characters
    // that begins no character, and lies before the window's end.
    __attribute__((always_inline)) const char* badByte(const Call& call, const char* windowEnd)
    {
        const size_t consumed = static_cast<size_t>(call.stop - call.start);
        const wchar_t* const written = m_scratch.data();
        // Nothing is left in the window at a report at its end: the converter has read the bad
        // byte there.
        const bool atEnd = call.stop == windowEnd;
        if (!atEnd && consumed == 0)
            return call.stop;
        const CharsetTraits& charset = traits();
        if (!atEnd && consumed == call.written && !charset.holdsBack && allAscii(written, call.written))
            return call.stop;
        if (charset.plain && charset.bytesOf(written, call.written) == consumed && !atEnd)
            return call.stop;
        return lateOrCheckedBadByte(call, windowEnd);
    }

    // The rest of badByte: a late report in a plain charset, or a check in the spare converter.
    __attribute__((noinline)) const char* lateOrCheckedBadByte(const Call& call, const char* windowEnd)
    {
        const char* bad = nullptr;
        if (!m_traits.plain) {
            bad = checkInSpare(call, windowEnd);
        } else {
            const size_t characters = m_traits.bytesOf(m_scratch.data(), call.written);
            if (characters < static_cast<size_t>(call.stop - call.start)) {
                reset(m_cd);
                bad = call.start + characters;
            }
        }
        if (bad != nullptr)
            return bad;
        // The converter's word (where its characters' bytes do not add up): where it stopped, or
        // the last byte it read.
        return call.stop == windowEnd ? call.stop - 1 : call.stop;
    }

    // The call's bytes read again in the spare converter, brought first to the state the main
    // one had where the call began: the bad byte, with the spare converter standing before it
    // in the state the main one has there (and taking its place when the report was late); null
    // when the spare converter does not read those bytes as the call did (it is then given up
    // for the rest of the text, and the converter's word stands).
    const char* checkInSpare(const Call& call, const char* windowEnd)
    {
        if (m_spareLost || !openSpare() || !catchUp(call.start)) {
            m_spareLost = true;
            return nullptr;
        }
        const char* const charactersEnd = readCharacters(call, windowEnd);
        const char* const bad = charactersEnd == call.stop ? call.stop
                                : charactersEnd != nullptr ? searchBadStart(charactersEnd, call.stop)
                                                           : nullptr;
        if (bad == nullptr || bad == windowEnd) {
            m_spareLost = true;
            return nullptr;
        }
        if (bad < call.stop)
            std::swap(m_cd, m_spare);
        if (traits().holdsBack)
            finish(m_spare, m_reread.data(), m_reread.size());
        m_spareAt = bad + 1;
        return bad;
    }

    bool openSpare()
    {
        if (m_spare == kNoConverter) {
            m_spare = iconv_open("WCHAR_T", m_charset.c_str());
            m_spareAt = m_textStart;
        }
        if (m_reread.size() < kRereadPoints)
            m_reread.assign(kRereadPoints, 0);
        return m_spare != kNoConverter;
    }

    // Brings the spare converter from where it stands to `to`, the start of a call, reading the
    // bytes between as the main converter read them: each bad byte among them one that the main
    // converter found where it reported it (a report that needed no check: a late one would have
    // been checked, and the spare converter brought past it), held characters written out after
    // it. False when the spare converter reads them otherwise.
    bool catchUp(const char* to)
    {
        const char* at = m_spareAt;
        if (at > to)
            return false;
        while (at < to) {
            const char* const stepEnd = at + std::min(static_cast<size_t>(to - at), kRereadBytes);
            const Call step = convert(m_spare, at, stepEnd, m_reread.data(), m_reread.size());
            if (step.stop < at || step.stop > stepEnd)
                return false;
            if (step.error == 0) {
                at = step.stop;
            } else if (step.error == EINVAL && stepEnd < to && step.stop > at) {
                at = step.stop;
            } else if ((step.error == EILSEQ || (step.error == EINVAL && stepEnd == to)) && step.stop < stepEnd) {
                // (A sequence cut by `to`: the main converter, which read on, found it bad.)
                if (traits().holdsBack)
                    finish(m_spare, m_reread.data(), m_reread.size());
                at = step.stop + 1;
            } else {
                return false;
            }
        }
        m_spareAt = to;
        return true;
    }

    // The call's bytes read again by the spare converter (in the state the main one had where
    // the call began) until it has written what the call wrote: where it stands then, or null
    // when it writes otherwise. Its room ends with the call's characters, so that it stops right
    // after them (iconv checks for room before it reads a character, or a byte that writes
    // none), and it is given the bytes up to the window's end, as the call was (a converter may
    // look at the byte after a character: ISO-2022-CN-EXT writes an ESC that no escape sequence
    // follows as a character); until the room left is that small, it is given a few bytes at a
    // time, so that a character that stands for two is never cut by the end of its room.
    const char* readCharacters(const Call& call, const char* windowEnd)
    {
        const char* at = call.start;
        size_t compared = 0;
        for (;;) {
            const size_t left = call.written - compared;
            const bool last = left <= kRereadPoints;
            const char* const stepEnd =
                last ? windowEnd : at + std::min(static_cast<size_t>(call.stop - at), kRereadBytes);
            const Call step = convert(m_spare, at, stepEnd, m_reread.data(), last ? left : kRereadPoints);
            if (step.stop < at || step.stop > call.stop || step.written > left ||
                !std::equal(m_reread.data(), m_reread.data() + step.written, m_scratch.data() + compared))
                return nullptr;
            compared += step.written;
            if (last) {
                if (compared != call.written)
                    return nullptr;
                if (step.error == 0 || step.error == E2BIG)
                    return step.stop;
                return nullptr;
            }
            if (step.stop == at && step.written == 0)
                return nullptr;
            if (step.error != 0 && step.error != EINVAL && step.error != E2BIG)
                return nullptr;
            at = step.stop;
        }
    }

    // The bytes from the end of the call's characters to where it reported, read by the spare
    // converter (standing at the first of them): all but the last a few at a time, then the rest.
    // Bytes that write nothing without an error set a state (an escape sequence): the bad
    // sequence begins where the spare converter stops at a bad or cut one; where all of them set
    // a state, the report was on time. Null when the spare converter writes something.
    const char* searchBadStart(const char* from, const char* stop)
    {
        const char* at = from;
        while (at < stop - 1) {
            const char* const stepEnd = at + std::min(static_cast<size_t>(stop - 1 - at), kRereadBytes);
            const Call step = convert(m_spare, at, stepEnd, m_reread.data(), m_reread.size());
            if (step.stop < at || step.stop > stepEnd || step.written != 0)
                return nullptr;
            if (step.error == 0) {
                at = step.stop;
                continue;
            }
            if (step.error == EINVAL && step.stop > at && stepEnd < stop - 1) {
                at = step.stop;
                continue;
            }
            if (step.error == EINVAL) {
                at = step.stop;
                break;
            }
            return step.error == EILSEQ ? at : nullptr;
        }
        const Call rest = convert(m_spare, at, stop, m_reread.data(), m_reread.size());
        if (rest.stop < at || rest.stop > stop || rest.written != 0)
            return nullptr;
        if (rest.error == 0)
            return stop;
        return rest.error == EILSEQ || rest.error == EINVAL ? at : nullptr;
    }

    // Hands the first `n` code points of the scratch buffer to the sink.
    template <class Sink>
    bool hand(size_t n, Sink& sink)
    {
        return n == 0 || sink(static_cast<const wchar_t*>(m_scratch.data()), n);
    }

    // The charset's traits, learned at the first report that needs them.
    const CharsetTraits& traits()
    {
        if (!m_traitsKnown)
            learnTraits();
        return m_traits;
    }

    // (In the spare converter, before it is used for anything else.)
    __attribute__((noinline)) void learnTraits()
    {
        if (openSpare()) {
            m_traits = charsetTraits(m_charset, m_spare);
            reset(m_spare);
            m_spareAt = m_textStart;
        }
        m_traitsKnown = true;
    }

    std::string m_charset;
    iconv_t m_cd;
    // The second converter of the charset, opened at the first report that needs it, and where
    // it stands: in the state that the main converter had there. Given up for the rest of a text
    // when it reads otherwise.
    iconv_t m_spare = kNoConverter;
    const char* m_textStart = nullptr;
    const char* m_spareAt = nullptr;
    bool m_spareLost = false;
    bool m_traitsKnown = false;
    CharsetTraits m_traits;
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
