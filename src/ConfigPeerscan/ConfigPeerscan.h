#pragma once
// The tool's front to discovery: it holds the login that the search tries, the dialog's
// device-type filter and the found list (devices published by discovery, or added by hand, that
// the dialog has not taken into its list yet), starts the discovery chain and checks a device
// that the user adds by its address.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ConfigPeerscan/PeerscanResult.h"
#include "DeviceDiscoveryService/DiscoveryClock.h"
#include "DevicesManagement/DeviceDiscoveryManager.h"
#include "DevicesManagement/DeviceLoginOperations.h"
#include "DevicesManagement/IDeviceStateListener.h"
#include "Domain/DeviceBaseInfo.h"
#include "Technic/VLMutex.h"

class ConfigPeerscan
{
public:
    static const size_t kMaxFoundDevices = 512;
    static const int kManualTimeoutMs = 5000;

    explicit ConfigPeerscan(std::shared_ptr<IDiscoveryClock> clock = systemDiscoveryClock());
    ~ConfigPeerscan();

    ConfigPeerscan(const ConfigPeerscan&) = delete;
    ConfigPeerscan& operator=(const ConfigPeerscan&) = delete;

    // 0 when discovery runs; kAlreadyRunning, or the discovery chain's code (kIncomplete
    // without an Ethernet adapter; PeerscanResult.h).
    int startSearch();

    // Hands every waiting device to the caller; false (out untouched) when none waits.
    bool takeFoundDevices(std::vector<DeviceBaseInfo>& out);
    // True when the device was appended; false when 512 devices already wait and it was dropped.
    bool addFoundDevice(const DeviceBaseInfo& device);
    size_t getFoundDeviceCount();
    // Whether a device of the identifier waits in the found list.
    bool holdsFoundDevice(const std::string& deviceId);

    // 0 with the record completed (DeviceId, DeviceType, ProductModel, State kDeviceStateOnline);
    // kWrongKind when the device is not of the kind the caller chose (DeviceType
    // DeviceKind::kChosenCamera or kChosenRecorder);
    // otherwise the failing step's code and the record untouched; kCheckFailed when the check
    // raised (it fails this device alone).
    int checkManualDevice(DeviceBaseInfo& device);

    // Names of the local Ethernet adapters that have an IPv4 address.
    void getLocalAdapters(std::vector<std::string>& out);

    DeviceDiscoveryManager& getManager() { return manager; }

    // Whether the dialog's type filter lets a device of this type into the found list:
    // 0 types 1, 4, 5; 1 types 1, 4; 2 type 5; any other filter none.
    static bool typeFilterPasses(int typeFilter, int deviceType);

    // Puts other session calls in place of the device SDK's (tests).
    void setLoginOperations(const DeviceLoginOperations& operations);

    std::string userName;
    std::string password;
    std::atomic<int> typeFilter{0};

private:
    int checkManualDeviceOnce(DeviceBaseInfo& device);

    VLMutex lock;
    std::vector<DeviceBaseInfo> foundDevices;
    DeviceLoginOperations loginOperations;
    DeviceDiscoveryManager manager;
};

class DeviceStateListener : public IDeviceStateListener
{
public:
    explicit DeviceStateListener(ConfigPeerscan* front) : front(front) {}
    int onDeviceState(const DeviceBaseInfo& device) override;

private:
    ConfigPeerscan* front;
};
