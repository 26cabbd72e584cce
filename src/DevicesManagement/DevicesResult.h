#pragma once
// Result codes of the discovery chain (DeviceDiscoveryManagerImpl, DeviceNetworkCheckManager):
// 0 is success. The search service's codes (DiscoveryResult.h) and the device session's codes
// (SDKResult.h) are passed on unchanged.

#include "DeviceDiscoveryService/DiscoveryResult.h"

namespace DevicesResult {
constexpr int kOk = 0;
constexpr int kNoDataCenter = -9;      // the reachability check was started without a data centre
constexpr int kCheckFull = -13;        // the check holds 51 groups, or the device's group 255 devices
// The manager answers for its own threads with the search service's codes: the caller sees
// one "already running" (it asks the user to try later) and one "thread failed" whichever part
// of the chain it was.
constexpr int kAlreadyRunning = DiscoveryResult::kAlreadyRunning;
constexpr int kThreadNotStarted = DiscoveryResult::kThreadNotStarted;
// The device's own answer to a login it refuses for this user name and password, passed on by
// the session: the login probe tries the next user. Also the probe's own result for the device types that take no login (6 and 7).
constexpr int kUserRefused = -508;
} // namespace DevicesResult
