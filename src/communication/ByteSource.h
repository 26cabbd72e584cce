#pragma once
// The bytes under a stream transport. The transport gathers a command's head and body through
// a byte source: its socket unless another source has been attached (StreamTransfer::
// setByteSource), so the framing can be fed bytes in any pieces without a connection.

#include <cstdint>

#include "VLSocket/SocketResult.h"

class IByteSource {
public:
    // A socket is the usual byte source and its codes pass through unchanged: a source answers
    // the socket layer's codes.
    static constexpr int kFailed = SocketResult::kError;         // an error, or the stream has ended
    static constexpr int kTimedOut = SocketResult::kTimedOut;     // nothing arrived within the time-out
    static constexpr int kWouldBlock = SocketResult::kWouldBlock; // a plain read found nothing to take

    virtual ~IByteSource() = default;
    // Up to count bytes (count >= 1) into `into`, waiting at most timeoutMs for the first of
    // them (0: only what is there now; negative: no limit). Answers the number of bytes read
    // (at least 1), kFailed or kTimedOut.
    virtual int readTimed(uint8_t* into, int count, int timeoutMs) = 0;
    // The source's plain read, without a time-out: the number of bytes read, kFailed, or
    // kWouldBlock from a source that does not wait.
    virtual int readPlain(uint8_t* into, int count) = 0;
};
