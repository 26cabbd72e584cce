#pragma once
// The reachability check between the multicast search and the login probe: found devices
// wait in groups of one subnet, are tested for TCP reachability in batches of 16, reachable
// ones are queued for the login probe, and a device that fails its batch and one more test
// of its own is published with state 2.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DeviceDiscoveryService/DiscoveryClock.h"
#include "DevicesManagement/DeviceDiscoveryDataCenter.h"
#include "DevicesManagement/DeviceInfoQueue.h"
#include "Domain/DeviceBaseInfo.h"
#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"
#include "Technic/WaitCancel.h"
#include "VLThread/GThread.h"

class DeviceNetworkCheckManager
{
public:
    static const size_t kMaxPendingGroups = 51;
    static const size_t kMaxGroupDevices = 255;
    static const size_t kBatchSize = 16;
    static const int kConnectTimeoutMs = 500;

    explicit DeviceNetworkCheckManager(std::shared_ptr<IDiscoveryClock> clock = systemDiscoveryClock());
    ~DeviceNetworkCheckManager();

    DeviceNetworkCheckManager(const DeviceNetworkCheckManager&) = delete;
    DeviceNetworkCheckManager& operator=(const DeviceNetworkCheckManager&) = delete;

    // 0 when the device joined its group; DevicesResult::kCheckFull when 51 groups are pending,
    // or its group already holds 255 devices.
    int addDeviceInfo(const DeviceBaseInfo& device);

    // kNoDataCenter without a data centre; 0 when the thread runs (or already ran);
    // kThreadNotStarted when it fails (DevicesResult.h).
    int start();
    // Ends the thread; pending devices, the work list and the queue remain. The check in
    // progress gives up its waits at once (Technic/WaitCancel.h): the devices it had not told
    // apart stay in the work list.
    void stop();
    bool isRunning();

    void setDataCenter(const SafePointer<DeviceDiscoveryDataCenter>& center);
    DeviceInfoQueue& getDeviceQueue() { return deviceQueue; }

    // One pass of the check thread; always 0.
    int runCheckPass();

    size_t getPendingDeviceCount();
    size_t getWorkListSize() const { return workList.size(); }

    // The group of a device: its address text up to, not including, its last ".".
    static std::string groupKeyOf(const std::string& deviceIP);

private:
    void gatherAndTestBatches();
    void testFirstAlone();
    void checkPass();

    std::shared_ptr<IDiscoveryClock> clock;
    VLMutex lock;
    std::map<std::string, std::vector<DeviceBaseInfo>> pendingGroups;
    std::vector<DeviceBaseInfo> workList;
    SafePointer<GThread> thread;
    DeviceInfoQueue deviceQueue;
    VLMutex dataCenterLock;
    SafePointer<DeviceDiscoveryDataCenter> dataCenter;
    int64_t lastGatherSecond = 0;
    WaitCancel cancel; // bound by the thread's passes
};
