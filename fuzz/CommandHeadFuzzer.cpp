// The 24-byte command header: the decoder and the head parser over any bytes. A header that
// decodes gives back the same bytes when it is encoded again, but for what the decoder ignores
// (the low bits of the flag bytes and the reserved word, and so the check byte).

#include "FuzzCheck.h"

#include "communication/ByteBuffer.h"
#include "communication/CommandHead.h"
#include "communication/CommandHeadParser.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int count = fuzz::intSize(size);
    SDKCommandHeadInfo head;
    head.headType = 7;
    const bool decoded = decodeCommandHead(data, count, head);

    SDKCommandHeadParser parser;
    SafePointer<CommandHeadInfo> fromBytes;
    QF_FUZZ_CHECK(parser.parseCommandHead(data, count, fromBytes) == decoded);
    QF_FUZZ_CHECK(fromBytes.isNull() == !decoded);
    if (count > 0) {
        ByteBuffer buffer;
        QF_FUZZ_CHECK(buffer.allocate(count) && buffer.append(data, count));
        SafePointer<CommandHeadInfo> fromBuffer;
        QF_FUZZ_CHECK(parser.parseCommandHead(buffer, fromBuffer) == decoded);
    }
    if (!decoded)
        return 0;

    QF_FUZZ_CHECK(head.headType == 7);
    ByteBuffer encoded;
    QF_FUZZ_CHECK(encodeCommandHead(head, encoded));
    QF_FUZZ_CHECK(encoded.getLength() == SDKCommandHeadInfo::kHeadLength);
    const uint8_t* bytes = encoded.getReadPointer();
    QF_FUZZ_CHECK(std::memcmp(bytes, data, 6) == 0);
    QF_FUZZ_CHECK(bytes[6] == (data[6] & 0x80) && bytes[7] == (data[7] & 0x80));
    QF_FUZZ_CHECK(std::memcmp(bytes + 8, data + 8, 12) == 0);
    QF_FUZZ_CHECK(bytes[20] == 0 && bytes[21] == 0 && bytes[23] == 0x23);

    SDKCommandHeadInfo again;
    QF_FUZZ_CHECK(decodeCommandHead(bytes, encoded.getLength(), again));
    QF_FUZZ_CHECK(again.protocol == head.protocol && again.sequence == head.sequence &&
                  again.firstFlag == head.firstFlag && again.secondFlag == head.secondFlag &&
                  again.commandId == head.commandId && again.sessionId == head.sessionId &&
                  again.bodyLength == head.bodyLength);
    return 0;
}
