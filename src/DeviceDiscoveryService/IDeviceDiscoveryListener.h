#pragma once

#include "Domain/DeviceSummaryInfo.h"

// Receives the device summary of every accepted search answer.
class IDeviceDiscoveryListener
{
public:
    virtual ~IDeviceDiscoveryListener() = default;
    virtual void onDeviceFound(const DeviceSummaryInfo& summary) = 0;
};
