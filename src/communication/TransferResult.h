#pragma once
// Result codes of the transports (communication/Transfer.h): 0 is success. The device session
// passes every one of them on unchanged (NewSDK/SDKResult.h).

namespace TransferResult {
constexpr int kOk = 0;
constexpr int kNoTransport = -2;    // no transport could be made, or no receive buffer
constexpr int kNoSocket = -4;       // the transport has no socket
constexpr int kOpenFailed = -202;   // the socket could not be opened (or the transport made)
constexpr int kBindFailed = -203;
constexpr int kConnectFailed = -204;
constexpr int kListenFailed = -206;
constexpr int kAcceptFailed = -207;
constexpr int kAcceptTimeout = -208;
constexpr int kSendFailed = -210;
constexpr int kSendTimeout = -211;
constexpr int kReadFailed = -212;   // a read failed, the peer closed, or no head parser
constexpr int kReadTimeout = -213;
constexpr int kReuseFailed = -215;  // a socket option (address reuse) was refused
constexpr int kNoCreator = -217;    // no transport creator registered for the kind
constexpr int kWouldBlock = -238;   // an untimed read found nothing to take
constexpr int kBadHead = -402;      // a command head that does not decode
} // namespace TransferResult
