#pragma once
// Reachable devices waiting for the login probe, first in first out.

#include <deque>

#include "Domain/DeviceBaseInfo.h"
#include "Technic/VLMutex.h"

class DeviceInfoQueue
{
public:
    DeviceInfoQueue();
    virtual ~DeviceInfoQueue();

    DeviceInfoQueue(const DeviceInfoQueue&) = delete;
    DeviceInfoQueue& operator=(const DeviceInfoQueue&) = delete;

    // Always true; the same device may be queued more than once.
    bool addDeviceInfo(const DeviceBaseInfo& device);
    // False when empty.
    bool popDeviceInfo(DeviceBaseInfo& out);
    size_t size();

private:
    VLMutex lock;
    std::deque<DeviceBaseInfo> devices;
};
