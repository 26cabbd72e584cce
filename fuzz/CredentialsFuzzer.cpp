// Base64 and the unscrambling of credentials over any text. Every output goes into a buffer of
// exactly the capacity handed over, so that a write past it is seen; what decodes encodes and
// decodes back to the same bytes, and what unscrambles scrambles and unscrambles back.
//
// The first byte chooses the capacities (small ones reach the "too small" answers); the rest is
// the text.

#include "FuzzCheck.h"

#include "Technic/Base64.h"
#include "communication/CredentialKey.h"
#include "communication/CredentialScrambler.h"

#include <cstring>
#include <vector>

namespace {

// A key of the valid form for this process; the program itself carries none.
const char kFuzzKey[] = "fuzz-credential-key-0123456789abcdef";

void decodeAndEncodeBack(const char* text, int length, int capacityChoice)
{
    // Enough for any text (3 bytes per 4 characters), and more than a decoding can write, so
    // that a capacity left untouched (a text without Base64 characters) is told apart.
    const int room = length + 1;
    int capacity = room;
    std::vector<uint8_t> bytes(static_cast<size_t>(room));
    int result = base64Decode(text, length, bytes.data(), capacity);
    QF_FUZZ_CHECK(result == 0 || result == kBase64BadInput);
    if (result != 0 || capacity == room)
        return;
    const int decoded = capacity;
    QF_FUZZ_CHECK(decoded >= 0 && decoded <= (length / 4) * 3);
    if (decoded == 0)
        return;

    // The same into a smaller buffer: too small, with the size needed, or the same bytes.
    int small = capacityChoice % (decoded + 2);
    std::vector<uint8_t> tight(static_cast<size_t>(small));
    result = base64Decode(text, length, tight.data(), small);
    if (result == kBase64TooSmall) {
        QF_FUZZ_CHECK(small > static_cast<int>(tight.size()));
    } else {
        QF_FUZZ_CHECK(result == 0 && small == decoded);
        QF_FUZZ_CHECK(std::memcmp(tight.data(), bytes.data(), static_cast<size_t>(decoded)) == 0);
    }

    // Encoded again and decoded, the bytes come back.
    int needed = 1;
    std::vector<char> none(1);
    QF_FUZZ_CHECK(base64Encode(bytes.data(), decoded, none.data(), needed) == kBase64TooSmall);
    QF_FUZZ_CHECK(needed == 4 * ((decoded + 2) / 3) + 1);
    std::vector<char> encoded(static_cast<size_t>(needed));
    int characters = needed;
    QF_FUZZ_CHECK(base64Encode(bytes.data(), decoded, encoded.data(), characters) == 0);
    QF_FUZZ_CHECK(characters == needed - 1 && encoded[static_cast<size_t>(characters)] == '\0');
    int again = characters;
    std::vector<uint8_t> back(static_cast<size_t>(again));
    QF_FUZZ_CHECK(base64Decode(encoded.data(), characters, back.data(), again) == 0);
    QF_FUZZ_CHECK(again == decoded && std::memcmp(back.data(), bytes.data(), static_cast<size_t>(decoded)) == 0);
}

void unscramble(const std::string& text, int capacityChoice)
{
    std::string plain = "untouched";
    const bool unscrambled = decryptString(text, plain);
    if (!unscrambled)
        QF_FUZZ_CHECK(plain == "untouched");
    if (unscrambled && !text.empty()) {
        QF_FUZZ_CHECK(plain.size() <= text.size());
        if (!plain.empty()) {
            std::string scrambled;
            QF_FUZZ_CHECK(encryptString(plain, scrambled));
            std::string back;
            QF_FUZZ_CHECK(decryptString(scrambled, back) && back == plain);
        }
    }

    // The byte form, deciphering a chosen count into a buffer of exactly that count.
    const int count = capacityChoice % (static_cast<int>(text.size()) + 8);
    std::vector<uint8_t> buffer(static_cast<size_t>(count));
    int length = -1;
    if (decryptBytes(text.data(), fuzz::intSize(text.size()), buffer.data(), count, length))
        QF_FUZZ_CHECK(length >= 0 && length <= count);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setCredentialKey(kFuzzKey);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int capacityChoice = data[0];
    const std::string text = fuzz::text(data + 1, size - 1);
    decodeAndEncodeBack(text.data(), fuzz::intSize(text.size()), capacityChoice);
    unscramble(text, capacityChoice);

    // Any bytes encode and decode back.
    int capacity = 4 * ((fuzz::intSize(text.size()) + 2) / 3) + 1;
    std::vector<char> encoded(static_cast<size_t>(capacity));
    if (!text.empty()) {
        QF_FUZZ_CHECK(base64Encode(reinterpret_cast<const uint8_t*>(text.data()), fuzz::intSize(text.size()),
                                   encoded.data(), capacity) == 0);
        int decoded = capacity;
        std::vector<uint8_t> back(static_cast<size_t>(decoded));
        QF_FUZZ_CHECK(base64Decode(encoded.data(), capacity, back.data(), decoded) == 0);
        QF_FUZZ_CHECK(decoded == fuzz::intSize(text.size()) && std::memcmp(back.data(), text.data(), text.size()) == 0);
    }
    return 0;
}
