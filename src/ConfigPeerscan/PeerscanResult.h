#pragma once
// Result codes of the search front (ConfigPeerscan): 0 is success. A search start answers the
// discovery chain's codes (DevicesResult.h, DiscoveryResult.h; without an Ethernet adapter the
// service's kIncomplete); a manual add answers the device session's codes (SDKResult.h) of the
// step that failed.

#include "DevicesManagement/DevicesResult.h"

namespace PeerscanResult {
constexpr int kOk = 0;
// A search start while a search runs, or while its stop is under way: the dialog asks the user
// to try later. The discovery chain's code, passed on.
constexpr int kAlreadyRunning = DevicesResult::kAlreadyRunning;
constexpr int kWrongKind = -16; // manual add: the device is not of the kind the user chose
constexpr int kCheckFailed = -1; // manual add: the check failed within the tool (it raised)
} // namespace PeerscanResult
