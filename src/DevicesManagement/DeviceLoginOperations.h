#pragma once
// The three device-session calls that discovery makes: log in (and out again) and read a
// device's summary without a login. By default they are the device SDK's own; a test may put
// others in place.

#include <functional>

#include "Domain/DeviceInfoEx.h"
#include "Domain/DeviceSummaryInfo.h"
#include "Domain/InetAddr.h"

struct DeviceLoginOperations
{
    // (login record, reply time-out in ms, out session handle) -> 0 or the failing step's code.
    std::function<int(const DeviceInfoEx&, int, int&)> createSession;
    // (session handle) -> 0, or SDKResult::kUnknownHandle for a handle that is not registered.
    std::function<int(int)> destroySession;
    // (device address, out summary, reply time-out in ms, transport kind) -> 0 or a code.
    std::function<int(const InetAddr&, DeviceSummaryInfo&, int, int)> querySummary;
};

DeviceLoginOperations sdkDeviceLoginOperations();
