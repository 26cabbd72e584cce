/*
 * Pins down how the encoder and decoder use their in-out capacity argument. The caller passes the
 * room in the output; on success it comes back as the length produced, and on kBase64TooSmall as
 * the size needed. Empty input is the exception and leaves it as it was. The tests also cover
 * padding, line breaks, bad characters, null pointers and a long round trip.
 */
#include "Technic/Base64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(Base64, EncodeWritesCharactersAndZeroByte)
{
    char out[8];
    // The fill makes the zero at out[4] count as evidence: it must have come from the encoder.
    std::memset(out, 'x', sizeof out);
    int cap = 5;
    ASSERT_EQ(base64Encode(reinterpret_cast<const uint8_t*>("abc"), 3, out, cap), 0);
    EXPECT_EQ(cap, 4);
    EXPECT_EQ(std::string(out, 4), "YWJj");
    EXPECT_EQ(out[4], '\0');
    // Four characters would fit here, but the zero byte needs room too, so the call fails and
    // reports 5. A success reports 4, without the zero.
    cap = 4;
    EXPECT_EQ(base64Encode(reinterpret_cast<const uint8_t*>("abc"), 3, out, cap), kBase64TooSmall);
    EXPECT_EQ(cap, 5);
}

TEST(Base64, EncodeSizesAndPadding)
{
    struct Case {
        const char* in;
        int n;
        int needed;
        const char* out;
    };
    const Case cases[] = {{"A", 1, 5, "QQ=="}, {"AB", 2, 5, "QUI="}, {"ABCD", 4, 9, "QUJDRA=="}};
    for (const Case& c : cases) {
        char out[16];
        // With no room the call reports the size needed, and that value is the capacity of the
        // second call. For 4 bytes, two groups of 4 characters plus the zero byte make 9.
        int cap = 0;
        EXPECT_EQ(base64Encode(reinterpret_cast<const uint8_t*>(c.in), c.n, out, cap), kBase64TooSmall);
        EXPECT_EQ(cap, c.needed);
        ASSERT_EQ(base64Encode(reinterpret_cast<const uint8_t*>(c.in), c.n, out, cap), 0);
        EXPECT_STREQ(out, c.out);
    }
    int cap = 3;
    char out[4];
    EXPECT_EQ(base64Encode(reinterpret_cast<const uint8_t*>(""), 0, out, cap), 0);
    EXPECT_EQ(cap, 3);
}

TEST(Base64, DecodeTable)
{
    struct Case {
        const char* in;
        int result;
        int capacityAfter;
        const char* bytes;
    };
    // CR LF and a lone LF are skipped, a lone CR is refused. Padding may not be followed by
    // another character, and one data character before it is too few.
    const Case cases[] = {
        {"QQ==", 0, 1, "A"},
        {"QUJD\r\nREVG", 0, 6, "ABCDEF"},
        {"QUJD\nREVG", 0, 6, "ABCDEF"},
        {"QUJD\rREVG", kBase64BadInput, 64, ""},
        {"QUJ", 0, 3, ""}, // incomplete group dropped
        {"QQ=A", kBase64BadInput, 64, ""},
        {"Q===", kBase64BadInput, 64, ""},
        {"QU*D", kBase64BadInput, 64, ""},
        {"QU\xC3\x84", kBase64BadInput, 64, ""},
    };
    for (const Case& c : cases) {
        uint8_t out[64] = {};
        int cap = 64;
        EXPECT_EQ(base64Decode(c.in, static_cast<int>(std::strlen(c.in)), out, cap), c.result) << c.in;
        if (c.result == 0 && c.bytes[0] != '\0') {
            EXPECT_EQ(cap, c.capacityAfter) << c.in;
            EXPECT_EQ(std::string(reinterpret_cast<char*>(out), static_cast<size_t>(cap)), c.bytes) << c.in;
        }
    }
}

TEST(Base64, DecodeTooSmallAndIncompleteGroup)
{
    uint8_t out[4] = {};
    // The size needed is counted per whole group: QQ== yields one byte but asks for 3, so 2 is
    // refused.
    int cap = 2;
    EXPECT_EQ(base64Decode("QQ==", 4, out, cap), kBase64TooSmall);
    EXPECT_EQ(cap, 3);
    cap = 4;
    ASSERT_EQ(base64Decode("QUJ", 3, out, cap), 0);
    EXPECT_EQ(cap, 0);
    cap = 4;
    EXPECT_EQ(base64Decode("", 0, out, cap), 0);
    EXPECT_EQ(cap, 4);
}

TEST(Base64, CheckedFormsRefuseNull)
{
    int cap = 10;
    char out[10];
    uint8_t bytes[10];
    EXPECT_EQ(base64EncodeChecked(nullptr, 1, out, cap), kBase64NullPointer);
    EXPECT_EQ(base64EncodeChecked(bytes, 1, nullptr, cap), kBase64NullPointer);
    EXPECT_EQ(base64DecodeChecked(nullptr, 1, bytes, cap), kBase64NullPointer);
    EXPECT_EQ(base64DecodeChecked("QQ==", 4, nullptr, cap), kBase64NullPointer);
    EXPECT_EQ(base64DecodeChecked("QQ==", 4, bytes, cap), 0);
}

TEST(Base64, LongTextsRoundTripWithoutLineBreaks)
{
    // 1000 bytes make 334 groups, so 1336 characters; decoding asks for 334 * 3 = 1002 bytes of
    // room.
    std::string text(1000, '\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(i * 7);
    char enc[1400];
    int cap = sizeof enc;
    ASSERT_EQ(base64Encode(reinterpret_cast<const uint8_t*>(text.data()), 1000, enc, cap), 0);
    EXPECT_EQ(std::string(enc).find('\n'), std::string::npos);
    uint8_t dec[1010]; // the size needed counts the padding characters too
    int dcap = sizeof dec;
    ASSERT_EQ(base64Decode(enc, cap, dec, dcap), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(dec), static_cast<size_t>(dcap)), text);
}

} // namespace
