#pragma once
// Result codes of the device session layer (besides the transports' codes in
// communication/TransferResult.h and the device's own result codes, passed on unchanged).

namespace SDKResult {
constexpr int kOk = 0;
constexpr int kUnknownHandle = -3;        // destroyDeviceSession of a handle not registered
constexpr int kNoSession = -4;            // no session attached, or its transport has no socket
constexpr int kEmptyHostNetworkList = -14;
constexpr int kReplyParseFailed = -233;
constexpr int kRequestEncodeFailed = -234;
constexpr int kNoMatchingReply = -501;    // no EtResult, too many stale replies, no wanted record
constexpr int kNotInResponseTable = -506;
constexpr int kScrambleFailed = -663;
constexpr int kUnscrambleFailed = -664;
} // namespace SDKResult
