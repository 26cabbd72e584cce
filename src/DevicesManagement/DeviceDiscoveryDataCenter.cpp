/*
 * Keeps the found devices in a vector searched by identifier and publishes new states to the
 * registered listeners. Records and listeners have a lock each; updateDevice alone holds both at
 * once, taking the records first, and calls the listeners before releasing either. Lookups hand
 * out copies, so no caller holds a reference into the vector.
 */
#include "DevicesManagement/DeviceDiscoveryDataCenter.h"

DeviceDiscoveryDataCenter::DeviceDiscoveryDataCenter() = default;

DeviceDiscoveryDataCenter::~DeviceDiscoveryDataCenter()
{
    clearDevices();
    clearListeners();
}

int DeviceDiscoveryDataCenter::addDevice(const DeviceBaseInfo& device)
{
    VLMutexGuard guard(recordsLock, __FILE__, __LINE__);
    for (const DeviceBaseInfo& held : records)
    {
        // The first record wins: a repeat leaves the held one untouched, and changes go through
        // updateDevice.
        if (held.getDeviceId() == device.getDeviceId())
            return 2;
    }
    records.push_back(device);
    return 1;
}

bool DeviceDiscoveryDataCenter::updateDevice(const DeviceBaseInfo& device)
{
    VLMutexGuard guard(recordsLock, __FILE__, __LINE__);
    for (DeviceBaseInfo& held : records)
    {
        if (held.getDeviceId() != device.getDeviceId())
            continue;
        // The record is replaced before the calls, so a listener that throws leaves the new state
        // stored and the listeners after it untold.
        held = device;
        // Listeners run under both locks: records before listeners, the publishing order.
        VLMutexGuard listenerGuard(listenersLock, __FILE__, __LINE__);
        for (auto& entry : listeners)
            entry.second->onDeviceState(device);
        return true;
    }
    return false;
}

bool DeviceDiscoveryDataCenter::findDevice(const std::string& deviceId, DeviceBaseInfo& out)
{
    if (deviceId.empty())
        return false;
    VLMutexGuard guard(recordsLock, __FILE__, __LINE__);
    for (const DeviceBaseInfo& held : records)
    {
        if (held.getDeviceId() == deviceId)
        {
            out = held;
            return true;
        }
    }
    return false;
}

bool DeviceDiscoveryDataCenter::removeDevice(const std::string& deviceId)
{
    VLMutexGuard guard(recordsLock, __FILE__, __LINE__);
    for (auto it = records.begin(); it != records.end(); ++it)
    {
        if (it->getDeviceId() == deviceId)
        {
            records.erase(it);
            return true;
        }
    }
    return false;
}

void DeviceDiscoveryDataCenter::clearDevices()
{
    VLMutexGuard guard(recordsLock, __FILE__, __LINE__);
    records.clear();
}

size_t DeviceDiscoveryDataCenter::getDeviceCount()
{
    VLMutexGuard guard(recordsLock, __FILE__, __LINE__);
    return records.size();
}

void DeviceDiscoveryDataCenter::addListener(const SafePointer<IDeviceStateListener>& listener)
{
    VLMutexGuard guard(listenersLock, __FILE__, __LINE__);
    // The object's raw address is the key, so two pointers to one object count as one listener.
    const IDeviceStateListener* key = listener.get();
    if (listeners.find(key) == listeners.end())
        listeners.emplace(key, listener);
}

void DeviceDiscoveryDataCenter::clearListeners()
{
    VLMutexGuard guard(listenersLock, __FILE__, __LINE__);
    listeners.clear();
}
