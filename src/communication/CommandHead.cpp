/*
 * Packs a command header into 24 big-endian bytes and unpacks it again. The encoder builds the
 * first 22 bytes in a local array, then derives the check byte from them and closes with the end
 * byte. The decoder tests the framing and the check byte before it writes a field, so a refused
 * header leaves the caller's structure as it was.
 */
#include "communication/CommandHead.h"

#include "communication/BigEndian.h"
#include "communication/ByteBuffer.h"

namespace {
constexpr uint8_t kMagic = 0xAF;
constexpr uint8_t kEndByte = 0x23;
constexpr int kCheckedBytes = 22;

uint8_t xorOf(const uint8_t* p, int n)
{
    uint8_t x = 0;
    for (int i = 0; i < n; ++i)
        x ^= p[i];
    return x;
}
} // namespace

bool encodeCommandHead(const SDKCommandHeadInfo& head, ByteBuffer& out)
{
    if (!out.allocate(SDKCommandHeadInfo::kHeadLength))
        return false;
    // Zero-filled because bytes 20 and 21 are not written below, yet go on the wire and count in
    // the check byte.
    uint8_t b[kCheckedBytes] = {};
    b[0] = kMagic;
    b[1] = kMagic;
    be::writeU16(b + 2, head.protocol);
    be::writeU16(b + 4, head.sequence);
    b[6] = head.firstFlag ? 0x80 : 0x00;
    b[7] = head.secondFlag ? 0x80 : 0x00;
    be::writeU32(b + 8, static_cast<uint32_t>(head.commandId));
    be::writeU32(b + 12, static_cast<uint32_t>(head.sessionId));
    be::writeU32(b + 16, head.bodyLength);
    if (!out.append(b, kCheckedBytes))
        return false;
    const uint8_t tail[2] = {xorOf(out.getReadPointer(), out.getLength()), kEndByte};
    return out.append(tail, 2);
}

bool decodeCommandHead(const uint8_t* bytes, int count, SDKCommandHeadInfo& head)
{
    // Must come first: the next test already reads byte 23.
    if (bytes == nullptr || count < SDKCommandHeadInfo::kHeadLength)
        return false;
    if (bytes[0] != kMagic || bytes[1] != kMagic || bytes[23] != kEndByte)
        return false;
    if (xorOf(bytes, kCheckedBytes) != bytes[22])
        return false;
    head.protocol = be::readU16(bytes + 2);
    head.sequence = be::readU16(bytes + 4);
    // Just bit 7 decides: 0x80 and 0xFF give true, 0x7F gives false.
    head.firstFlag = (bytes[6] & 0x80) != 0;
    head.secondFlag = (bytes[7] & 0x80) != 0;
    head.commandId = static_cast<int32_t>(be::readU32(bytes + 8));
    head.sessionId = static_cast<int32_t>(be::readU32(bytes + 12));
    head.bodyLength = be::readU32(bytes + 16);
    return true;
}
