#pragma once
// Result codes of the socket layer (INetSocket and NetSocket). Data operations answer a byte
// count (0 or more) or one of the negative codes; waits answer 0 when the socket is ready, else
// kError or kTimedOut. The byte sources under a stream transport answer the same three codes
// (communication/ByteSource.h).

namespace SocketResult {
constexpr int kError = -1;      // an error, a refusal, or a connection closed by the peer
constexpr int kTimedOut = -2;   // nothing moved within the time-out
constexpr int kWouldBlock = -3; // the call would block
// What sendNonBlocking with `all` set answers when nothing could be sent: the positive
// would-block code that the device protocol layer expects.
constexpr int kSendWouldBlock = 10035;
} // namespace SocketResult
