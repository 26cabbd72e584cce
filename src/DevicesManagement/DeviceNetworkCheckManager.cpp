/*
 * Sorts found devices into reachable and unreachable by trying TCP connections on a thread of its
 * own. Devices enter the pending groups through addDeviceInfo; a pass moves groups to the work
 * list, tests them in batches and queues those that answer for the login probe. The rest are
 * tested once more, one per pass, and a second failure publishes the device as unusable through
 * the data centre. The data centre must be set before start. One lock guards the pending groups
 * and another the data centre pointer, while the work list is touched by the check passes alone.
 */
#include "DevicesManagement/DeviceNetworkCheckManager.h"

#include "DevicesManagement/ConnectTester.h"
#include "DevicesManagement/DeviceAddress.h"
#include "DevicesManagement/DeviceDiscoveryManager.h"
#include "DevicesManagement/DevicesResult.h"
#include "Technic/DebugPrint.h"

#include <exception>

namespace {

bool sameEndpoint(const DeviceBaseInfo& device, const InetAddr& address)
{
    return device.getDeviceIP() == address.getIP() && device.getDevicePort() == address.getPORT();
}

} // namespace

DeviceNetworkCheckManager::DeviceNetworkCheckManager(std::shared_ptr<IDiscoveryClock> clock)
    : clock(clock ? std::move(clock) : systemDiscoveryClock())
{
    thread = SafePointer<GThread>(new GThread(
        bind_funcobj0<int, DeviceNetworkCheckManager>(&DeviceNetworkCheckManager::runCheckPass, this),
        "DeviceNetworkCheckManager", threadNoop, threadNoop));
}

DeviceNetworkCheckManager::~DeviceNetworkCheckManager()
{
    // The thread's callback holds this object's pointer, so the thread has to end before the
    // members go.
    stop();
}

std::string DeviceNetworkCheckManager::groupKeyOf(const std::string& deviceIP)
{
    // Groups by everything before the last dot: a.b.c.d gives a.b.c. Text without a dot, such as a
    // plain IPv6 address, forms a group of its own.
    const size_t dot = deviceIP.rfind('.');
    return dot == std::string::npos ? deviceIP : deviceIP.substr(0, dot);
}

int DeviceNetworkCheckManager::addDeviceInfo(const DeviceBaseInfo& device)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    // Tested before the lookup, so at the limit even a device of an existing group is refused.
    if (pendingGroups.size() >= kMaxPendingGroups)
        return DevicesResult::kCheckFull;
    std::vector<DeviceBaseInfo>& group = pendingGroups[groupKeyOf(device.getDeviceIP())];
    if (group.size() >= kMaxGroupDevices)
        return DevicesResult::kCheckFull;
    group.push_back(device);
    return 0;
}

void DeviceNetworkCheckManager::setDataCenter(const SafePointer<DeviceDiscoveryDataCenter>& center)
{
    if (!center)
        return;
    VLMutexGuard guard(dataCenterLock, __FILE__, __LINE__);
    dataCenter = center;
}

int DeviceNetworkCheckManager::start()
{
    {
        VLMutexGuard guard(dataCenterLock, __FILE__, __LINE__);
        if (!dataCenter)
            return DevicesResult::kNoDataCenter;
    }
    if (thread->isRunning())
        return 0;
    return thread->start() ? 0 : DevicesResult::kThreadNotStarted;
}

void DeviceNetworkCheckManager::stop()
{
    // The signal comes before the stop so that a running connect test gives up its wait; it is
    // cleared only after the thread has ended, or the next start's passes would count as
    // cancelled.
    cancel.signal();
    thread->stop();
    cancel.clear();
}

bool DeviceNetworkCheckManager::isRunning()
{
    return thread->isRunning();
}

size_t DeviceNetworkCheckManager::getPendingDeviceCount()
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    size_t count = 0;
    for (const auto& group : pendingGroups)
        count += group.second.size();
    return count;
}

int DeviceNetworkCheckManager::runCheckPass()
{
    const WaitCancel::Binding bound(cancel);
    // A failure of any kind in one pass is logged and the next pass tries again: left to the
    // thread's loop it would end every thread of the program.
    try
    {
        checkPass();
    }
    catch (const std::exception& e)
    {
        debugPrint("DevicesManagement", 1, "reachability check pass failed: %s\n", e.what());
    }
    return 0;
}

void DeviceNetworkCheckManager::checkPass()
{
    clock->sleepMilliseconds(100);
    const int64_t nowSecond = clock->nowMilliseconds() / 1000;
    // Whole seconds are compared: a gathering at 5.9 s is stored as 5, so the next may come at 7.0
    // s. Leftovers hold it back further, since each pass retests just one of them.
    if (workList.empty() && nowSecond - lastGatherSecond >= 2)
    {
        lastGatherSecond = nowSecond;
        gatherAndTestBatches();
    }
    if (!workList.empty())
        testFirstAlone();
}

void DeviceNetworkCheckManager::gatherAndTestBatches()
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    // The limit counts devices, not groups: a first group of one lets a second be added whole,
    // while a first group of five ends the loop. The lock stays held through the tests below, so
    // addDeviceInfo waits meanwhile.
    while (workList.size() < 2 && !pendingGroups.empty())
    {
        auto first = pendingGroups.begin();
        workList.insert(workList.end(), first->second.begin(), first->second.end());
        pendingGroups.erase(first);
    }

    // Each reachable address (address and port) claims one device of the work list, so two
    // devices behind one address but on different ports are told apart, and a device is
    // never claimed twice.
    std::vector<bool> claimed(workList.size(), false);
    for (size_t begin = 0; begin < workList.size(); begin += kBatchSize)
    {
        const size_t end = std::min(workList.size(), begin + kBatchSize);
        ConnectTester tester;
        for (size_t i = begin; i < end; ++i)
            tester.addAddress(deviceAddressOf(workList[i]));
        const int found = tester.test(kConnectTimeoutMs);
        for (const InetAddr& address : tester.getReachable())
        {
            // Two records with the same endpoint have a socket each, so two reports claim both in
            // turn.
            for (size_t i = 0; i < workList.size(); ++i)
            {
                if (!claimed[i] && sameEndpoint(workList[i], address))
                {
                    deviceQueue.addDeviceInfo(workList[i]);
                    claimed[i] = true;
                    break;
                }
            }
        }
        tester.clear();
        // Stopped: the batches not tested stay in the work list, unclaimed.
        if (waitCancelled())
            break;
        if (found > 0)
            clock->sleepMilliseconds(200);
    }

    std::vector<DeviceBaseInfo> remaining;
    for (size_t i = 0; i < workList.size(); ++i)
    {
        if (!claimed[i])
            remaining.push_back(workList[i]);
    }
    workList.swap(remaining);
}

void DeviceNetworkCheckManager::testFirstAlone()
{
    const DeviceBaseInfo device = workList.front();
    workList.erase(workList.begin());

    ConnectTester tester;
    tester.addAddress(deviceAddressOf(device));
    if (tester.test(kConnectTimeoutMs) > 0)
    {
        deviceQueue.addDeviceInfo(device);
        return;
    }
    // A test cut by the stop said nothing of the device: it waits for the next pass.
    if (waitCancelled()) {
        workList.insert(workList.begin(), device);
        return;
    }

    // The pointer is copied out so that the listeners called by updateDevice run without
    // dataCenterLock held.
    SafePointer<DeviceDiscoveryDataCenter> center;
    {
        VLMutexGuard guard(dataCenterLock, __FILE__, __LINE__);
        if (!dataCenter)
            return;
        center = dataCenter;
    }
    DeviceBaseInfo held;
    // The record may have been removed since the device was queued for checking; then there is
    // nothing to publish.
    if (!center->findDevice(device.getDeviceId(), held))
        return;
    // Starts from the held record, so fields updated since the check began survive; only state and
    // credentials are overwritten.
    held.setState(kDeviceStateUnusable);
    held.setUserID(device.getUserID());
    held.setPassword(device.getPassword());
    center->updateDevice(held);
}
