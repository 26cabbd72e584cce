#pragma once
// Opening and ending device sessions: createDeviceSession connects, logs in (command 11001 with
// the scrambled user name and password) and registers the session under a new handle;
// destroyDeviceSession logs out (11003), closes and unregisters it. querySummaryOnce asks a
// device for its summary (30541) without login and registers nothing.

#include "Domain/DeviceInfoEx.h"
#include "Domain/DeviceSummaryInfo.h"
#include "Domain/InetAddr.h"
#include "Domain/UserParam.h"
#include "NewSDK/SDKSession.h"
#include "Technic/SafePointer.h"

namespace SessionCommand {
constexpr int32_t kLogin = 11001;
constexpr int32_t kLogout = 11003;
constexpr int32_t kKeepAlive = 11007;
constexpr int32_t kSummaryQuery = 30541;
} // namespace SessionCommand

constexpr int kConnectTimeoutMs = 3000;

// The next session handle: 1 for the first, never given out twice in a process.
int allocateSessionHandle();

// 0 with the new handle, or the failure: the transport's codes (TransferResult::kNoCreator,
// kNoTransport, kOpenFailed, kConnectFailed), SDKResult::kScrambleFailed when the credentials
// cannot be scrambled, or the login request's result (a device refusal passes
// its own code). A failed login leaves nothing behind.
int createDeviceSession(const DeviceInfoEx& device, int timeoutMs, int& handle);
// 0, or SDKResult::kUnknownHandle for an unknown handle. The logout's own result does not matter.
int destroyDeviceSession(int handle);

int sessionLogin(const SafePointer<SDKSession>& session);
int sessionLogout(const SafePointer<SDKSession>& session);
// Scrambles the user name and the password; false (user left unchanged) when either fails.
bool encryptUserParam(UserParam& user);
// The keep-alive 11007 with the session's number; SDKResult::kNoSession for an empty session
// pointer.
int sendKeepAlive(const SafePointer<SDKSession>& session);

// The device's summary record through a one-shot session of the transport kind.
int querySummaryOnce(const InetAddr& address, DeviceSummaryInfo& summary, int timeoutMs, int kind);
