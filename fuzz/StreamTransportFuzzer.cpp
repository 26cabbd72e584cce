// The stream transport framing commands out of bytes that arrive in any pieces, with pauses
// between them, read with and without a time-out. Every command it delivers is exactly the next
// head and body of the stream, and it never takes a byte beyond the command it delivers.
//
// Input: one byte (bit 7: read without a time-out; bits 0-3: the number of pieces), one byte per
// piece giving its size (0: a pause), then the stream.

#include "FuzzCheck.h"

#include "communication/ByteBuffer.h"
#include "communication/CommandHead.h"
#include "communication/CommandHeadParser.h"
#include "communication/Transfer.h"
#include "emulator/PieceByteSource.h"

#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool untimed = (data[0] & 0x80) != 0;
    const size_t pieceCount = data[0] & 0x0F;
    if (size < 1 + pieceCount)
        return 0;
    std::vector<size_t> pieces(data + 1, data + 1 + pieceCount);
    const std::string stream = fuzz::text(data + 1 + pieceCount, size - 1 - pieceCount);
    auto source = std::make_shared<emu::PieceByteSource>(stream, pieces);

    StreamTransfer transfer(1);
    QF_FUZZ_CHECK(transfer.setHeadParser(SafePointer<ICommandHeadParser>(new SDKCommandHeadParser())));
    transfer.setByteSource(source);

    size_t offset = 0; // where the next command begins in the stream
    for (size_t round = 0; round < stream.size() + pieceCount + 2; ++round) {
        ByteBuffer message;
        InetAddr from;
        const int result = untimed ? transfer.receiveUntimed(message) : transfer.receive(message, 1000, from);
        if (result == TransferResult::kReadTimeout || result == TransferResult::kWouldBlock)
            continue;
        if (result != 0)
            break;
        SDKCommandHeadInfo head;
        QF_FUZZ_CHECK(message.getLength() >= SDKCommandHeadInfo::kHeadLength);
        QF_FUZZ_CHECK(decodeCommandHead(message.getReadPointer(), message.getLength(), head));
        const size_t length = SDKCommandHeadInfo::kHeadLength + static_cast<size_t>(head.getBodyLength());
        QF_FUZZ_CHECK(static_cast<size_t>(message.getLength()) == length);
        QF_FUZZ_CHECK(offset + length <= stream.size());
        QF_FUZZ_CHECK(std::memcmp(message.getReadPointer(), stream.data() + offset, length) == 0);
        offset += length;
        QF_FUZZ_CHECK(source->consumed() == offset);
    }
    return 0;
}
