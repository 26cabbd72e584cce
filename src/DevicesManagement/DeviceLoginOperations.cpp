/*
 * Fills the table of session calls with lambdas that forward to the device SDK's functions and
 * return their codes unchanged. Each call builds a separate table, so replacing an entry in one
 * leaves others alone.
 */
#include "DevicesManagement/DeviceLoginOperations.h"

#include "NewSDK/SDK_DeviceSessionCreator.h"

DeviceLoginOperations sdkDeviceLoginOperations()
{
    DeviceLoginOperations operations;
    operations.createSession = [](const DeviceInfoEx& info, int timeoutMs, int& handle) {
        return createDeviceSession(info, timeoutMs, handle);
    };
    operations.destroySession = [](int handle) { return destroyDeviceSession(handle); };
    operations.querySummary = [](const InetAddr& address, DeviceSummaryInfo& summary, int timeoutMs, int kind) {
        return querySummaryOnce(address, summary, timeoutMs, kind);
    };
    return operations;
}
