#pragma once
// The devices that the current search has found, one record per device identifier, and the
// listeners that hear every published state.

#include <map>
#include <string>
#include <vector>

#include "DevicesManagement/IDeviceStateListener.h"
#include "Domain/DeviceBaseInfo.h"
#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"

class DeviceDiscoveryDataCenter
{
public:
    DeviceDiscoveryDataCenter();
    virtual ~DeviceDiscoveryDataCenter();

    DeviceDiscoveryDataCenter(const DeviceDiscoveryDataCenter&) = delete;
    DeviceDiscoveryDataCenter& operator=(const DeviceDiscoveryDataCenter&) = delete;

    // 1 when stored, 2 when a record with the same identifier is already held.
    int addDevice(const DeviceBaseInfo& device);
    // Replaces the held record of the same identifier and tells every listener; false (and
    // nobody told) when no such record is held.
    bool updateDevice(const DeviceBaseInfo& device);
    // False for an empty identifier or one that is not held.
    bool findDevice(const std::string& deviceId, DeviceBaseInfo& out);
    // Forgets the record of one identifier, so that a later answer offers the device again.
    bool removeDevice(const std::string& deviceId);
    void clearDevices();
    size_t getDeviceCount();

    // Registering the same object again keeps one entry.
    void addListener(const SafePointer<IDeviceStateListener>& listener);
    void clearListeners();

private:
    VLMutex recordsLock;
    std::vector<DeviceBaseInfo> records;
    VLMutex listenersLock;
    std::map<const IDeviceStateListener*, SafePointer<IDeviceStateListener>> listeners;
};
