#pragma once
// Result codes of the multicast search service (DeviceDiscoveryServiceImpl): 0 is success.
// Where the service opens and reads its sockets itself it answers the transports' codes for the
// same failures (TransferResult's kNoTransport, kNoSocket, kOpenFailed, kBindFailed, kReadFailed,
// kReadTimeout, kNoCreator), and a transport's own failure is passed on unchanged.

#include "communication/TransferResult.h"

namespace DiscoveryResult {
constexpr int kOk = 0;
constexpr int kEndThread = -1;         // a pass of the service thread without answer sockets
constexpr int kAlreadyRunning = -11;   // the service thread is already running
constexpr int kThreadNotStarted = -12; // the service thread failed to start
constexpr int kNoIPv4Address = -214;   // the adapter has no IPv4 address, or is not found
constexpr int kRequestNotEncoded = -401;
constexpr int kNotAnAnswer = -404;     // a datagram that is no whole device command, or too long
// The search lacks its adapters, its group address or its listener; or an answer carries no
// device summary of its own sender.
constexpr int kIncomplete = -661;
// A socket option of the group (multicast interface, arrival report, membership) was refused:
// the transports' code for a refused socket option.
constexpr int kJoinFailed = TransferResult::kReuseFailed;
} // namespace DiscoveryResult
