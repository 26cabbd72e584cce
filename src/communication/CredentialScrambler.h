#pragma once
// Scrambling of the credentials that travel to and from devices (login and logout user name
// and password, the PPPoE and DDNS accounts): RC4 under the credential key, then Base64.
// The key is a setting (see CredentialKey.h); without a valid key every operation fails.

#include <cstdint>
#include <string>

struct Rc4State {
    uint8_t s[256];
    uint8_t i;
    uint8_t j;
};

// The published RC4 key schedule and keystream.
void rc4Init(Rc4State& state, const uint8_t* key, int keyLength);
void rc4Crypt(Rc4State& state, const uint8_t* source, uint8_t* destination, int count);
// Key schedule over the credential key setting: its 36 characters and the terminating zero
// byte (37 bytes). False when the setting is missing or malformed.
bool rc4Init(Rc4State& state);

// Enciphers count bytes and writes them as Base64 (with a zero byte after it) into buffer of
// capacity bytes; outLength := the Base64 length. count = 0 -> outLength 0, true.
bool encryptBytes(const uint8_t* bytes, int count, char* buffer, int capacity, int& outLength);
// Decodes the Base64 text of length L and deciphers the decoded bytes (never more than were
// decoded, and never more than count) into buffer; outLength := the bytes deciphered.
bool decryptBytes(const char* text, int length, uint8_t* buffer, int count, int& outLength);

// Scrambles a text with its terminating zero byte; an empty text gives true, out untouched.
bool encryptString(const std::string& text, std::string& out);
// Unscrambles; an empty input gives true, out untouched. Out is the deciphered text up to its
// enciphered terminator (or all decoded bytes when there is none). Failure leaves out untouched.
bool decryptString(const std::string& scrambled, std::string& out);
