#include "DevicesManagement/VelmorDeviceDiscoveryListener.h"

#include "Technic/DebugPrint.h"

#include <algorithm>

VelmorDeviceDiscoveryListener::VelmorDeviceDiscoveryListener(
    const std::vector<int>& deviceTypes, const SafePointer<DeviceDiscoveryDataCenter>& dataCenter,
    const SafePointer<DeviceNetworkCheckManager>& checkManager)
    : deviceTypes(deviceTypes)
{
    if (dataCenter)
        this->dataCenter = dataCenter;
    if (checkManager)
        m_pDeviceNetworkCheckManager = checkManager;
}

void VelmorDeviceDiscoveryListener::onDeviceFound(const DeviceSummaryInfo& summary)
{
    if (std::find(deviceTypes.begin(), deviceTypes.end(), summary.getDeviceType()) == deviceTypes.end())
        return;
    if (!dataCenter)
        return;
    // A device without an identifier cannot be told apart from any other: ignore it.
    if (summary.getDeviceId().empty())
        return;

    DeviceBaseInfo device;
    device.setDeviceType(summary.getDeviceType());
    device.setDeviceId(summary.getDeviceId());
    device.setDeviceIP(summary.getDeviceIP());
    device.setDevicePort(summary.getDevicePort());
    device.setDeviceName(summary.getDeviceName());
    device.setIPProtoVer(1);

    DeviceBaseInfo held;
    if (dataCenter->findDevice(device.getDeviceId(), held))
        return;
    if (dataCenter->addDevice(device) != 1)
        return;
    if (!m_pDeviceNetworkCheckManager)
        return;
    if (m_pDeviceNetworkCheckManager->addDeviceInfo(device) != 0)
    {
        debugPrint("DevicesManagement", 2, "m_pDeviceNetworkCheckManager->addDeviceInfo failed\n");
        // The check has no room for it now: forget the device, so that one of its next
        // answers offers it again instead of leaving it untested for the whole search.
        dataCenter->removeDevice(device.getDeviceId());
    }
}
