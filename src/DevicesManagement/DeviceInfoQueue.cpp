/*
 * Passes reachable devices from the check to the login probe through a deque, with each operation
 * under one lock.
 */
#include "DevicesManagement/DeviceInfoQueue.h"

#include "Technic/DebugPrint.h"

DeviceInfoQueue::DeviceInfoQueue() = default;
DeviceInfoQueue::~DeviceInfoQueue() = default;

bool DeviceInfoQueue::addDeviceInfo(const DeviceBaseInfo& device)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    debugPrint("DevicesManagement", 2, "DeviceInfoQueue::addDeviceInfo connect success %s\n", device.getDeviceIP().c_str());
    devices.push_back(device);
    return true;
}

bool DeviceInfoQueue::popDeviceInfo(DeviceBaseInfo& out)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    if (devices.empty())
        return false;
    // The emptiness test, copy and removal share one lock hold, so two consumers cannot take the
    // same entry.
    out = devices.front();
    devices.pop_front();
    return true;
}

size_t DeviceInfoQueue::size()
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    return devices.size();
}
