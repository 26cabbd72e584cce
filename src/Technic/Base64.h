#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding), used by the credential scrambling, the
// backup file and one mapper. Results: 0 success, kBase64TooSmall destination too small
// (capacity is set to the size needed), kBase64BadInput input that is not Base64 (decoder),
// kBase64NullPointer null pointer (checked forms).
// On success capacity becomes the number of characters or bytes written.

#include <cstdint>

constexpr int kBase64TooSmall = -16;
constexpr int kBase64BadInput = -18;
constexpr int kBase64NullPointer = -4;

// Writes no line breaks; a zero byte follows the characters (it is counted in the size
// needed, not in the capacity returned). n = 0 writes nothing and leaves capacity alone.
int base64Encode(const uint8_t* source, int n, char* destination, int& capacity);

// Skips CR LF pairs and lone LF; a lone CR, a character outside the alphabet, a third "=" or an
// alphabet character after "=" is bad input. A last group of fewer than four characters gives
// nothing. No zero byte is written after the bytes.
int base64Decode(const char* source, int n, uint8_t* destination, int& capacity);

int base64EncodeChecked(const uint8_t* source, int n, char* destination, int& capacity);
int base64DecodeChecked(const char* source, int n, uint8_t* destination, int& capacity);
