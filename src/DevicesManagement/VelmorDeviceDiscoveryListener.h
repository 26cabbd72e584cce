#pragma once
// Turns each search answer into a found device: drops types the search does not accept,
// registers devices the data centre does not hold yet and hands them to the reachability
// check.

#include <vector>

#include "DeviceDiscoveryService/IDeviceDiscoveryListener.h"
#include "DevicesManagement/DeviceDiscoveryDataCenter.h"
#include "DevicesManagement/DeviceNetworkCheckManager.h"
#include "Technic/SafePointer.h"

class VelmorDeviceDiscoveryListener : public IDeviceDiscoveryListener
{
public:
    VelmorDeviceDiscoveryListener(const std::vector<int>& deviceTypes,
                                  const SafePointer<DeviceDiscoveryDataCenter>& dataCenter,
                                  const SafePointer<DeviceNetworkCheckManager>& checkManager);

    void onDeviceFound(const DeviceSummaryInfo& summary) override;

private:
    std::vector<int> deviceTypes;
    SafePointer<DeviceDiscoveryDataCenter> dataCenter;
    SafePointer<DeviceNetworkCheckManager> m_pDeviceNetworkCheckManager;
};
