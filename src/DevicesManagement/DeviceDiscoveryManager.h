#pragma once
// The device-management layer's entry to discovery. DeviceDiscoveryManagerImpl owns and wires
// the chain: the multicast search service, the data centre, the reachability check with its
// queue, and its own thread "DeviceDiscoveryManagerImpl", the login probe, which logs in to
// each reachable device with the configured users, reads its summary and publishes it.

#include <memory>
#include <mutex>
#include <vector>

#include "DeviceDiscoveryService/DeviceDiscoveryServiceImpl.h"
#include "DeviceDiscoveryService/DiscoveryClock.h"
#include "DevicesManagement/DeviceDiscoveryDataCenter.h"
#include "DevicesManagement/DeviceLoginOperations.h"
#include "DevicesManagement/DeviceNetworkCheckManager.h"
#include "Domain/DeviceBaseInfo.h"
#include "Domain/UserParam.h"
#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"
#include "Technic/WaitCancel.h"
#include "VLThread/GThread.h"

// Values of DeviceBaseInfo's State that discovery produces (the manual check of ConfigPeerscan
// sets kDeviceStateOnline too), and 1, which nothing in the tool sets but the device list shows
// as not usable like 2.
enum DiscoveredDeviceState
{
    kDeviceStateFound = 0,
    kDeviceStateOtherUnusable = 1,
    kDeviceStateUnusable = 2,
    kDeviceStateOnline = 4,
};

struct DeviceSearchConfig
{
    std::vector<int> deviceTypes;
    std::vector<UserParam> users;
};

class DeviceDiscoveryManagerImpl
{
public:
    static const int kLoginTimeoutMs = 2000;
    static const int kSummaryTimeoutMs = 5000;

    explicit DeviceDiscoveryManagerImpl(std::shared_ptr<IDiscoveryClock> clock = systemDiscoveryClock());
    virtual ~DeviceDiscoveryManagerImpl();

    DeviceDiscoveryManagerImpl(const DeviceDiscoveryManagerImpl&) = delete;
    DeviceDiscoveryManagerImpl& operator=(const DeviceDiscoveryManagerImpl&) = delete;

    void setSearchConfig(const std::vector<int>& deviceTypes, const std::vector<UserParam>& users);

    // 0 when discovery runs (codes of DevicesResult.h): kAlreadyRunning; kNoDataCenter,
    // kThreadNotStarted from the check; the search service's codes; kThreadNotStarted when the
    // probe thread fails to start. A failure stops what this
    // start began: no thread of it keeps running.
    int start();
    // Ends the probe, the check and the search service; found, pending and queued devices stay.
    // The probe and the check give up their waits for devices at once (Technic/WaitCancel.h),
    // so the stop does not wait for a device: a device whose login the stop cut is not
    // published, one whose summary it cut is published as one whose summary failed.
    // A start and a stop from two threads (the dialog's poll thread stopping a search while the
    // UI thread starts the next) run one after the other, never interleaved.
    void stop();
    bool isRunning();

    // Logs in with the record's address and credentials and out again: 0, or the session's code.
    int probeDeviceLogin(const DeviceBaseInfo& device);
    // One pass of the probe thread; always 0. A device whose probe raises is published as
    // unusable, and the thread goes on.
    int runProbePass();

    DeviceDiscoveryServiceImpl& getDiscoveryService() { return *discoveryService; }
    const SafePointer<DeviceDiscoveryDataCenter>& getDataCenter() const { return dataCenter; }
    const SafePointer<DeviceNetworkCheckManager>& getCheckManager() const { return checkManager; }

    // Puts other session calls in place of the device SDK's (tests).
    void setLoginOperations(const DeviceLoginOperations& operations);
    // The group that start gives the search service: 234.5.6.7, port 31001, IPv4 (tests move
    // the port so that searches running side by side stay apart).
    void setSearchGroup(const InetAddr& group);

private:
    void publish(const DeviceBaseInfo& device);
    // Logs in with the users in turn, reads the summary and publishes the device.
    void probeDevice(DeviceBaseInfo& device);

    std::shared_ptr<IDiscoveryClock> clock;
    // Serialises start and stop; the three discovery threads never take it.
    std::mutex controlLock;
    std::unique_ptr<DeviceDiscoveryServiceImpl> discoveryService;
    VLMutex lock;
    DeviceSearchConfig searchConfig;
    DeviceLoginOperations loginOperations;
    InetAddr searchGroup;
    SafePointer<DeviceNetworkCheckManager> checkManager;
    SafePointer<DeviceDiscoveryDataCenter> dataCenter;
    SafePointer<GThread> thread;
    WaitCancel probeCancel; // bound by the probe's passes
};

class DeviceDiscoveryManager
{
public:
    explicit DeviceDiscoveryManager(std::shared_ptr<IDiscoveryClock> clock = systemDiscoveryClock());
    virtual ~DeviceDiscoveryManager();

    DeviceDiscoveryManager(const DeviceDiscoveryManager&) = delete;
    DeviceDiscoveryManager& operator=(const DeviceDiscoveryManager&) = delete;

    DeviceDiscoveryManagerImpl& getImpl() { return *impl; }

private:
    std::unique_ptr<DeviceDiscoveryManagerImpl> impl;
};
