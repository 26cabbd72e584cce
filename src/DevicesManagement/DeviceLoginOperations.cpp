#include "DevicesManagement/DeviceLoginOperations.h"

DeviceLoginOperations sdkDeviceLoginOperations()
{
    // The session layer is not linked in yet: every call fails as "no transport".
    DeviceLoginOperations operations;
    operations.createSession = [](const DeviceInfoEx&, int, int&) { return -2; };
    operations.destroySession = [](int) { return -3; };
    operations.querySummary = [](const InetAddr&, DeviceSummaryInfo&, int, int) { return -2; };
    return operations;
}
