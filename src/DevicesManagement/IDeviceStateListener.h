#pragma once

#include "Domain/DeviceBaseInfo.h"

// Receives every device that discovery publishes (state 2 or 4).
class IDeviceStateListener
{
public:
    virtual ~IDeviceStateListener() = default;
    // The data centre ignores the result.
    virtual int onDeviceState(const DeviceBaseInfo& device) = 0;
};
