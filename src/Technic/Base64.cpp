/*
 * Converts bytes to Base64 text and back in buffers owned by the caller. Both directions work out
 * the size needed before writing, so a call that answers kBase64TooSmall has left the destination
 * untouched and can be repeated with the capacity it reports. The checked forms only add a null
 * test in front of the plain ones.
 */
#include "Technic/Base64.h"

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet: the value answered is the character's index there, so the two must
// change together. "=" gives -1 and has to be handled before the call.
int valueOf(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Line breaks the decoder passes over: a CR directly followed by LF (both), or a lone LF.
// Answers how many characters to skip at i (0 when none).
int lineBreakAt(const char* s, int n, int i)
{
    if (s[i] == '\n')
        return 1;
    if (s[i] == '\r' && i + 1 < n && s[i + 1] == '\n')
        return 2;
    return 0;
}
} // namespace

int base64Encode(const uint8_t* source, int n, char* destination, int& capacity)
{
    if (n <= 0)
        return 0;
    // Four characters for each started group of three bytes, plus the zero byte: 4 bytes need 4 *
    // 2 + 1 = 9, and capacity then comes back as 8.
    const long long needed = 4LL * ((n + 2LL) / 3) + 1;
    if (capacity < needed) {
        capacity = static_cast<int>(needed);
        return kBase64TooSmall;
    }
    int out = 0;
    int i = 0;
    for (; i + 3 <= n; i += 3) {
        const uint32_t v = (source[i] << 16) | (source[i + 1] << 8) | source[i + 2];
        destination[out++] = kAlphabet[(v >> 18) & 63];
        destination[out++] = kAlphabet[(v >> 12) & 63];
        destination[out++] = kAlphabet[(v >> 6) & 63];
        destination[out++] = kAlphabet[v & 63];
    }
    const int rest = n - i;
    if (rest > 0) {
        // One byte left fills two characters and takes two "=", two bytes fill three and take one;
        // the missing low bits are zero. The single byte "M" becomes "TQ==".
        uint32_t v = source[i] << 16;
        if (rest == 2)
            v |= source[i + 1] << 8;
        destination[out++] = kAlphabet[(v >> 18) & 63];
        destination[out++] = kAlphabet[(v >> 12) & 63];
        destination[out++] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        destination[out++] = '=';
    }
    destination[out] = '\0';
    capacity = out;
    return 0;
}

int base64Decode(const char* source, int n, uint8_t* destination, int& capacity)
{
    if (n <= 0)
        return 0;
    // The first pass checks the whole input and counts its characters, line breaks left out; the
    // second pass relies on this and tests nothing again.
    long long kept = 0;
    int pads = 0;
    for (int i = 0; i < n;) {
        const int skip = lineBreakAt(source, n, i);
        if (skip > 0) {
            i += skip;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(source[i]);
        if (c == '=') {
            if (++pads > 2)
                return kBase64BadInput;
        } else if (c > 127 || valueOf(c) < 0 || pads > 0) {
            return kBase64BadInput;
        }
        ++kept;
        ++i;
    }
    if (kept == 0)
        return 0;
    // Padding is counted like data, so the demand can exceed the result: "TQ==" asks for (24 + 7)
    // / 8 = 3 bytes and yields 1.
    const long long needed = (6 * kept + 7) / 8;
    if (capacity < needed) {
        capacity = static_cast<int>(needed);
        return kBase64TooSmall;
    }
    int out = 0;
    int group[4];
    int inGroup = 0;
    int padsInGroup = 0;
    for (int i = 0; i < n;) {
        const int skip = lineBreakAt(source, n, i);
        if (skip > 0) {
            i += skip;
            continue;
        }
        const char c = source[i++];
        if (c == '=') {
            group[inGroup++] = 0;
            ++padsInGroup;
        } else {
            group[inGroup++] = valueOf(static_cast<unsigned char>(c));
        }
        if (inGroup < 4)
            continue;
        const uint32_t v = (group[0] << 18) | (group[1] << 12) | (group[2] << 6) | group[3];
        const uint8_t bytes[3] = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                                  static_cast<uint8_t>(v)};
        // Each "=" stood in as a zero and takes one byte off the group's three; with at most two
        // allowed, a full group gives at least one.
        for (int k = 0; k < 3 - padsInGroup; ++k)
            destination[out++] = bytes[k];
        inGroup = 0;
        padsInGroup = 0;
    }
    capacity = out;
    return 0;
}

int base64EncodeChecked(const uint8_t* source, int n, char* destination, int& capacity)
{
    if (source == nullptr || destination == nullptr)
        return kBase64NullPointer;
    return base64Encode(source, n, destination, capacity);
}

int base64DecodeChecked(const char* source, int n, uint8_t* destination, int& capacity)
{
    if (source == nullptr || destination == nullptr)
        return kBase64NullPointer;
    return base64Decode(source, n, destination, capacity);
}
