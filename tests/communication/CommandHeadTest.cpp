/*
 * Pins the 24-byte command head byte for byte, then the ByteBuffer it is written to, then the
 * parser object that offers both directions behind an interface. One known login head serves as
 * the expected output of encoding, as the input of decoding and, with single bytes changed, as
 * damaged input. ByteBuffer is tested in two states: with storage of its own, which can be
 * appended to and grown, and referring to bytes owned elsewhere, which it may only read.
 */
#include "communication/ByteBuffer.h"
#include "communication/CommandHead.h"

#include <gtest/gtest.h>

#include <string>

#include <vector>

namespace {

// The login request head with sequence 0, session 0 and an empty body.
const std::vector<uint8_t> kLoginHead = {0xAF, 0xAF, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
                                         0x00, 0x00, 0x2A, 0xF9, 0x00, 0x00, 0x00, 0x00,
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD2, 0x23};

// Sets just the protocol and the command; the other fields rely on their defaults being the zeros
// in kLoginHead.
SDKCommandHeadInfo loginHead()
{
    SDKCommandHeadInfo h;
    h.setProtocol(1);
    h.setCommandId(11001);
    return h;
}

std::vector<uint8_t> bytesOf(const ByteBuffer& b)
{
    return std::vector<uint8_t>(b.getReadPointer(), b.getReadPointer() + b.getLength());
}

TEST(CommandHead, EncodesLoginHeadExactly)
{
    ByteBuffer out;
    ASSERT_TRUE(encodeCommandHead(loginHead(), out));
    // The check byte at offset 22 is the XOR of the 22 bytes before it: the two 0xAF cancel out,
    // and 0x01 ^ 0x2A ^ 0xF9 gives 0xD2. Command 11001 is 0x2AF9, written high byte first.
    EXPECT_EQ(bytesOf(out), kLoginHead);
}

TEST(CommandHead, DecodesEveryField)
{
    SDKCommandHeadInfo h;
    h.headType = 7;
    ASSERT_TRUE(decodeCommandHead(kLoginHead.data(), 24, h));
    EXPECT_EQ(h.protocol, 1);
    EXPECT_EQ(h.sequence, 0);
    EXPECT_FALSE(h.firstFlag);
    EXPECT_FALSE(h.secondFlag);
    EXPECT_EQ(h.commandId, 11001);
    EXPECT_EQ(h.sessionId, 0);
    EXPECT_EQ(h.bodyLength, 0u);
    EXPECT_EQ(h.headType, 7); // not on the wire: left as it was
}

TEST(CommandHead, RoundTripsLargeValues)
{
    SDKCommandHeadInfo h;
    h.setProtocol(3);
    h.setSequence(0xFFFF);
    h.setFirstFlag(true);
    // The sign has to survive the four-byte field, while the body length set below lies above the
    // signed 32-bit range and has to stay unsigned in both directions.
    h.setCommandId(-2);
    h.setSessionId(0x12345678);
    h.setBodyLength(0xFFFFFFF0u);
    ByteBuffer out;
    ASSERT_TRUE(encodeCommandHead(h, out));
    EXPECT_EQ(out.getReadPointer()[6], 0x80);
    EXPECT_EQ(out.getReadPointer()[7], 0x00);
    SDKCommandHeadInfo back;
    ASSERT_TRUE(decodeCommandHead(out.getReadPointer(), out.getLength(), back));
    EXPECT_EQ(back.protocol, 3);
    EXPECT_EQ(back.sequence, 0xFFFF);
    EXPECT_TRUE(back.firstFlag);
    EXPECT_FALSE(back.secondFlag);
    EXPECT_EQ(back.commandId, -2);
    EXPECT_EQ(back.sessionId, 0x12345678);
    EXPECT_EQ(back.bodyLength, 0xFFFFFFF0u);
}

TEST(CommandHead, RefusesDamagedHeads)
{
    struct Case {
        const char* what;
        int offset;
        uint8_t value;
    };
    // The end byte lies outside the XOR, so it needs a comparison of its own. Changing 0xF9 to
    // 0xFA makes the XOR 0xD1 while the stored check byte remains 0xD2.
    const Case cases[] = {
        {"check byte off by one bit", 22, 0xD3},
        {"first magic byte", 0, 0xAE},
        {"second magic byte", 1, 0x00},
        {"end byte", 23, 0x24},
        {"command changed without check byte", 11, 0xFA},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = kLoginHead;
        bytes[c.offset] = c.value;
        SDKCommandHeadInfo h;
        // A marker value: a refused head must leave the caller's structure as it was, not half
        // filled.
        h.commandId = 99;
        EXPECT_FALSE(decodeCommandHead(bytes.data(), 24, h)) << c.what;
        EXPECT_EQ(h.commandId, 99) << c.what;
    }
    SDKCommandHeadInfo h;
    EXPECT_FALSE(decodeCommandHead(kLoginHead.data(), 23, h));
}

TEST(CommandHead, IgnoresBytesAfterTheHeadAndUncheckedFields)
{
    std::vector<uint8_t> bytes = kLoginHead;
    bytes.resize(40, 0x55);
    SDKCommandHeadInfo h;
    EXPECT_TRUE(decodeCommandHead(bytes.data(), 40, h));

    // Protocol 7, flag bytes 0x7F / 0xFF and a non-zero reserved word, with a matching check byte.
    bytes.resize(24);
    bytes[3] = 7;
    bytes[6] = 0x7F;
    bytes[7] = 0xFF;
    bytes[20] = 0x12;
    bytes[21] = 0x34;
    uint8_t x = 0;
    // Runs after the edits above because the XOR covers offsets 0 to 21, the reserved word
    // included; here it comes to 0x72.
    for (int i = 0; i < 22; ++i)
        x ^= bytes[i];
    bytes[22] = x;
    ASSERT_TRUE(decodeCommandHead(bytes.data(), 24, h));
    EXPECT_EQ(h.protocol, 7);
    // The top bit of a flag byte decides, so 0x7F reads as false although it is not zero.
    EXPECT_FALSE(h.firstFlag);
    EXPECT_TRUE(h.secondFlag);
}

TEST(ByteBuffer, AllocateAndAppendLimits)
{
    ByteBuffer b;
    EXPECT_FALSE(b.allocate(0));
    EXPECT_FALSE(b.allocate(-5));
    EXPECT_EQ(b.getCapacity(), 0);
    EXPECT_EQ(b.getReadPointer(), nullptr);
    const uint8_t ten[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_FALSE(b.append(ten, 1)); // no storage
    ASSERT_TRUE(b.allocate(8));
    EXPECT_FALSE(b.append(ten, 10));
    EXPECT_EQ(b.getLength(), 0);
    EXPECT_TRUE(b.append(ten, 6));
    // Six of the eight bytes are used: four more are refused whole, while the two-byte value below
    // fills the buffer exactly.
    EXPECT_FALSE(b.appendInt32(1));
    EXPECT_TRUE(b.appendInt16(0x0102));
    EXPECT_EQ(b.getLength(), 8);
    // Reallocation at the same size zeroes and resets.
    ASSERT_TRUE(b.allocate(8));
    EXPECT_EQ(b.getLength(), 0);
    EXPECT_EQ(b.getReadPointer()[0], 0);
    // A length beyond the capacity is cut down to it.
    b.setLength(100);
    EXPECT_EQ(b.getLength(), 8);
    ByteBuffer other;
    EXPECT_FALSE(b.appendBuffer(other));
}

// A reader that takes bytes as they arrive grows the buffer; what it held stays.
TEST(ByteBuffer, GrowKeepsTheBytesAndZeroesTheRest)
{
    ByteBuffer b;
    EXPECT_FALSE(b.grow(8)); // no storage
    ASSERT_TRUE(b.allocate(4));
    ASSERT_TRUE(b.append("abcd", 4));
    EXPECT_FALSE(b.append("e", 1));
    EXPECT_TRUE(b.grow(2)); // smaller: nothing changes
    EXPECT_EQ(b.getCapacity(), 4);
    ASSERT_TRUE(b.grow(100000));
    EXPECT_EQ(b.getCapacity(), 100000);
    EXPECT_EQ(b.getLength(), 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.getReadPointer()), 4), "abcd");
    // Offset 4 is the first byte past the four held and 99999 the last of the new capacity;
    // growing zeroes both but leaves the length at 4.
    EXPECT_EQ(b.data()[4], 0);
    EXPECT_EQ(b.data()[99999], 0);
    EXPECT_TRUE(b.append("e", 1));
    EXPECT_EQ(b.getLength(), 5);
}

TEST(ByteBuffer, ReferredBytesAreReadButNeverWrittenOrFreed)
{
    const std::string owner = "head+body";
    ByteBuffer view;
    // The view takes the address without copying, so owner has to outlive its use; offset 5 skips
    // the first five characters.
    view.refer(reinterpret_cast<const uint8_t*>(owner.data()) + 5, 4);
    EXPECT_EQ(view.getLength(), 4);
    EXPECT_EQ(view.getCapacity(), 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view.getReadPointer()), 4), "body");
    view.setLength(2);
    // Two of the four bytes are free here, so the refusal comes from the bytes being borrowed and
    // not from lack of room; even a zero-length append fails.
    EXPECT_FALSE(view.append("x", 0));
    EXPECT_FALSE(view.grow(10));
    ByteBuffer copy;
    ASSERT_TRUE(copy.allocate(4));
    EXPECT_TRUE(copy.appendBuffer(view));
    // Allocating lets go of the referred bytes and takes storage of its own.
    ASSERT_TRUE(view.allocate(3));
    EXPECT_TRUE(view.append("new", 3));
    EXPECT_EQ(owner, "head+body");
    view.refer(nullptr, 3);
    EXPECT_EQ(view.getReadPointer(), nullptr);
    EXPECT_EQ(view.getLength(), 0);
}

} // namespace

#include "communication/CommandHeadParser.h"

#include <memory>

namespace {

TEST(CommandHeadParser, FactoryAndSlots)
{
    EXPECT_EQ(createCommandHeadParser(2), nullptr);
    std::unique_ptr<ICommandHeadParser> parser(createCommandHeadParser(1));
    ASSERT_TRUE(parser);
    EXPECT_EQ(parser->getHeadLength(), 24);

    SafePointer<CommandHeadInfo> decoded;
    ASSERT_TRUE(parser->parseCommandHead(kLoginHead.data(), 24, decoded));
    // Points into the object that decoded holds, so it is valid only as long as that object lives,
    // and a change made through it is seen when decoded is encoded.
    auto* head = dynamic_cast<SDKCommandHeadInfo*>(decoded.get());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getCommandId(), 11001);

    std::vector<uint8_t> bad = kLoginHead;
    bad[22] ^= 1;
    SafePointer<CommandHeadInfo> untouched;
    EXPECT_FALSE(parser->parseCommandHead(bad.data(), 24, untouched));
    EXPECT_TRUE(untouched.isNull());

    // Only a head of kind 1 is encoded; the buffer is left alone otherwise.
    ByteBuffer out;
    EXPECT_FALSE(parser->createCommandHead(decoded, out));
    EXPECT_EQ(out.getCapacity(), 0);
    // Decoding does not fill headType, so it has to be set before a decoded head can be encoded
    // again.
    head->headType = 1;
    ASSERT_TRUE(parser->createCommandHead(decoded, out));
    EXPECT_EQ(bytesOf(out), kLoginHead);
}

} // namespace
