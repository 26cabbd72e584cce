/*
 * Scrambles credentials with RC4 and carries the result as Base64 text. Sending enciphers first
 * and encodes second; receiving decodes first and deciphers second. The string functions sit on
 * the byte functions and add the terminating zero byte, which marks the end of the text after
 * deciphering.
 */
#include "communication/CredentialScrambler.h"

#include "Technic/Base64.h"
#include "communication/CredentialKey.h"

#include <utility>
#include <vector>

// Starts from the identity table and swaps each entry once under the key, which is repeated to
// cover 256 steps. keyLength must be above zero, as it is the divisor below.
void rc4Init(Rc4State& state, const uint8_t* key, int keyLength)
{
    for (int i = 0; i < 256; ++i)
        state.s[i] = static_cast<uint8_t>(i);
    uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = static_cast<uint8_t>(j + state.s[i] + key[i % keyLength]);
        std::swap(state.s[i], state.s[j]);
    }
    state.i = 0;
    state.j = 0;
}

// Exclusive-or with the keystream undoes itself, so this one function enciphers and deciphers. The
// state moves on with each byte: a second call continues the stream where the first one stopped.
// Source and destination may be the same array, since a byte is read before its place is written.
void rc4Crypt(Rc4State& state, const uint8_t* source, uint8_t* destination, int count)
{
    for (int k = 0; k < count; ++k) {
        state.i = static_cast<uint8_t>(state.i + 1);
        state.j = static_cast<uint8_t>(state.j + state.s[state.i]);
        std::swap(state.s[state.i], state.s[state.j]);
        const uint8_t ks = state.s[static_cast<uint8_t>(state.s[state.i] + state.s[state.j])];
        destination[k] = source[k] ^ ks;
    }
}

bool rc4Init(Rc4State& state)
{
    std::string key;
    if (!loadCredentialKey(key))
        return false;
    // The key schedule runs over the characters and their terminating zero byte.
    rc4Init(state, reinterpret_cast<const uint8_t*>(key.c_str()), static_cast<int>(key.size()) + 1);
    return true;
}

bool encryptBytes(const uint8_t* bytes, int count, char* buffer, int capacity, int& outLength)
{
    if (bytes == nullptr || buffer == nullptr || count < 0)
        return false;
    if (count == 0) {
        outLength = 0;
        return true;
    }
    // A new state per call starts the keystream at its beginning, which is where decryptBytes
    // starts too.
    Rc4State state;
    if (!rc4Init(state))
        return false;
    std::vector<uint8_t> work(static_cast<size_t>(count));
    rc4Crypt(state, bytes, work.data(), count);
    // The variable carries the capacity in and the text length out; using a copy keeps outLength
    // unchanged when encoding fails.
    int cap = capacity;
    if (base64Encode(work.data(), count, buffer, cap) != 0)
        return false;
    outLength = cap;
    return true;
}

bool decryptBytes(const char* text, int length, uint8_t* buffer, int count, int& outLength)
{
    if (text == nullptr || buffer == nullptr || length < 0 || count < 0)
        return false;
    if (length == 0) {
        outLength = 0;
        return true;
    }
    // Four Base64 characters stand for at most three bytes, so the text's length is room enough.
    std::vector<uint8_t> work(static_cast<size_t>(length));
    int decoded = length;
    if (base64Decode(text, length, work.data(), decoded) != 0)
        return false;
    Rc4State state;
    if (!rc4Init(state))
        return false;
    // Only the decoded bytes are deciphered: deciphering the zero padding behind them would hand
    // out bare keystream bytes as if they were text.
    const int n = decoded < count ? decoded : count;
    rc4Crypt(state, work.data(), buffer, n);
    outLength = n;
    return true;
}

bool encryptString(const std::string& text, std::string& out)
{
    if (text.empty())
        return true;
    const size_t n = text.size();
    // The limit keeps 2 * n + 6 within an int: 2^28 characters give 536870918.
    if (n > (1u << 28))
        return false;
    // For example, 8 characters and their zero make 9 bytes, which become 12 Base64 characters
    // plus a zero byte; the capacity is 22.
    const int capacity = static_cast<int>(2 * n + 6);
    std::vector<char> buffer(static_cast<size_t>(capacity), '\0');
    int length = 0;
    if (!encryptBytes(reinterpret_cast<const uint8_t*>(text.c_str()), static_cast<int>(n) + 1,
                      buffer.data(), capacity, length))
        return false;
    out.assign(buffer.data(), static_cast<size_t>(length));
    return true;
}

bool decryptString(const std::string& scrambled, std::string& out)
{
    if (scrambled.empty())
        return true;
    if (scrambled.size() > (1u << 28))
        return false;
    const int length = static_cast<int>(scrambled.size());
    std::vector<uint8_t> buffer(static_cast<size_t>(length), 0);
    int deciphered = 0;
    if (!decryptBytes(scrambled.data(), length, buffer.data(), length, deciphered))
        return false;
    // Bounded by the deciphered count, so a text without a terminator ends at its last byte.
    size_t end = 0;
    while (end < static_cast<size_t>(deciphered) && buffer[end] != 0)
        ++end;
    out.assign(reinterpret_cast<const char*>(buffer.data()), end);
    return true;
}
