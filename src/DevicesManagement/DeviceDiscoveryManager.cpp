#include "DevicesManagement/DeviceDiscoveryManager.h"

#include "DevicesManagement/DeviceAddress.h"
#include "DevicesManagement/DevicesResult.h"
#include "DevicesManagement/VelmorDeviceDiscoveryListener.h"
#include "Technic/DebugPrint.h"

#include <exception>

namespace {
const int kStreamTransfer = 2;
} // namespace

DeviceDiscoveryManagerImpl::DeviceDiscoveryManagerImpl(std::shared_ptr<IDiscoveryClock> clock)
    : clock(clock ? std::move(clock) : systemDiscoveryClock()),
      discoveryService(new DeviceDiscoveryServiceImpl(this->clock)),
      loginOperations(sdkDeviceLoginOperations()),
      checkManager(new DeviceNetworkCheckManager(this->clock)),
      dataCenter(new DeviceDiscoveryDataCenter),
      thread(new GThread(bind_funcobj0<int, DeviceDiscoveryManagerImpl>(&DeviceDiscoveryManagerImpl::runProbePass, this),
                         "DeviceDiscoveryManagerImpl", threadNoop, threadNoop))
{
    searchGroup.setIP("234.5.6.7");
    searchGroup.setPORT(31001);
    searchGroup.setIPProtoVer(1);
}

DeviceDiscoveryManagerImpl::~DeviceDiscoveryManagerImpl()
{
    stop();
}

void DeviceDiscoveryManagerImpl::setSearchConfig(const std::vector<int>& deviceTypes,
                                                 const std::vector<UserParam>& users)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    searchConfig.deviceTypes = deviceTypes;
    searchConfig.users = users;
}

void DeviceDiscoveryManagerImpl::setLoginOperations(const DeviceLoginOperations& operations)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    loginOperations = operations;
}

void DeviceDiscoveryManagerImpl::setSearchGroup(const InetAddr& group)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    searchGroup = group;
}

bool DeviceDiscoveryManagerImpl::isRunning()
{
    return thread->isRunning();
}

int DeviceDiscoveryManagerImpl::start()
{
    // A stop under way (it may wait for a login in progress) still counts as running: the caller
    // is told to try later at once instead of being held until the stop ends.
    std::unique_lock<std::mutex> control(controlLock, std::try_to_lock);
    if (!control.owns_lock() || thread->isRunning())
        return DevicesResult::kAlreadyRunning;
    dataCenter->clearDevices();

    checkManager->setDataCenter(dataCenter);
    // A check already at work was not begun here: a failure below leaves it as it was.
    const bool checkWasRunning = checkManager->isRunning();
    int result = checkManager->start();
    if (result != 0)
        return result;
    const auto stopCheck = [&] {
        if (!checkWasRunning)
            checkManager->stop();
    };

    std::vector<int> deviceTypes;
    {
        VLMutexGuard guard(lock, __FILE__, __LINE__);
        deviceTypes = searchConfig.deviceTypes;
    }
    SafePointer<IDeviceDiscoveryListener> listener(
        new VelmorDeviceDiscoveryListener(deviceTypes, dataCenter, checkManager));
    discoveryService->setDiscoveryListener(listener);

    {
        VLMutexGuard guard(lock, __FILE__, __LINE__);
        discoveryService->setGroupAddress(searchGroup);
    }
    result = discoveryService->start();
    if (result != 0)
    {
        // Already running: the service runs on behalf of someone else and is left alone. Any
        // other code may leave the sockets of the adapters opened before the failing one: they
        // are closed.
        if (result != DiscoveryResult::kAlreadyRunning)
            discoveryService->stop();
        stopCheck();
        return result;
    }

    if (!thread->start())
    {
        discoveryService->stop();
        stopCheck();
        return DevicesResult::kThreadNotStarted;
    }
    return 0;
}

void DeviceDiscoveryManagerImpl::stop()
{
    std::lock_guard<std::mutex> control(controlLock);
    probeCancel.signal();
    thread->stop();
    probeCancel.clear();
    checkManager->stop();
    discoveryService->stop();
}

int DeviceDiscoveryManagerImpl::probeDeviceLogin(const DeviceBaseInfo& device)
{
    DeviceInfoEx info;
    info.setDeviceAddr(deviceAddressOf(device));
    info.setDeviceID(device.getDeviceId());
    info.setDeviceName(device.getDeviceName());
    info.setDeviceType(device.getDeviceType());
    info.setUserID(device.getUserID());
    info.setPassword(device.getPassword());

    int handle = 0;
    const int result = loginOperations.createSession(info, kLoginTimeoutMs, handle);
    if (result == 0)
        loginOperations.destroySession(handle);
    return result;
}

void DeviceDiscoveryManagerImpl::publish(const DeviceBaseInfo& device)
{
    dataCenter->updateDevice(device);
}

int DeviceDiscoveryManagerImpl::runProbePass()
{
    const WaitCancel::Binding bound(probeCancel);
    clock->sleepMilliseconds(20);
    DeviceBaseInfo device;
    if (!checkManager->getDeviceQueue().popDeviceInfo(device))
    {
        clock->sleepMilliseconds(500);
        return 0;
    }

    // A failure of any kind while serving this device (an exception from its login, its summary
    // or a listener) fails the device alone: left to the thread's loop it would end every
    // thread of the program.
    try
    {
        probeDevice(device);
    }
    catch (const std::exception& e)
    {
        debugPrint("DevicesManagement", 1, "probe of %s failed: %s\n", device.getDeviceIP().c_str(), e.what());
        device.setState(kDeviceStateUnusable);
        device.setUserID("");
        device.setPassword("");
        try
        {
            publish(device);
        }
        catch (const std::exception&)
        {
        }
    }
    return 0;
}

void DeviceDiscoveryManagerImpl::probeDevice(DeviceBaseInfo& device)
{
    // Held for the whole probe: the first lock of the publishing order.
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    if (searchConfig.users.empty())
    {
        device.setState(kDeviceStateUnusable);
        publish(device);
        return;
    }

    bool loggedIn = false;
    for (size_t i = 0; i < searchConfig.users.size(); ++i)
    {
        const UserParam& user = searchConfig.users[i];
        device.setUserID(user.getUserName());
        device.setPassword(user.getPassword());

        int result = 0;
        const int type = device.getDeviceType();
        if (type == DeviceKind::kCamera || type == DeviceKind::kOtherCamera || type == DeviceKind::kRecorder)
            result = probeDeviceLogin(device);
        else if (type == 6 || type == 7)
            result = DevicesResult::kUserRefused;
        // A login cut by the stop says nothing of the device: it is not published.
        if (result != 0 && waitCancelled())
            return;
        if (result == 0)
        {
            loggedIn = true;
            break;
        }
        if (i + 1 == searchConfig.users.size() || result != DevicesResult::kUserRefused)
        {
            DeviceBaseInfo refused = device;
            refused.setState(kDeviceStateUnusable);
            refused.setUserID("");
            refused.setPassword("");
            publish(refused);
        }
    }
    if (!loggedIn)
        return;

    DeviceSummaryInfo summary;
    if (loginOperations.querySummary(deviceAddressOf(device), summary, kSummaryTimeoutMs, kStreamTransfer) == 0)
    {
        device.setManufacturerId(summary.getManufacturerId());
        device.setManufacturerName(summary.getManufacturerName());
        device.setProductModel(summary.getProductModel());
        device.setMACAddress(summary.getMACAddr());
        Version version;
        version.setHardwareVer(summary.getHardWareInfo());
        version.setSoftwareVer(summary.getSoftWareInfo());
        device.setVersion(version);
    }
    device.setState(kDeviceStateOnline);
    publish(device);
}

DeviceDiscoveryManager::DeviceDiscoveryManager(std::shared_ptr<IDiscoveryClock> clock)
    : impl(new DeviceDiscoveryManagerImpl(std::move(clock)))
{
}

DeviceDiscoveryManager::~DeviceDiscoveryManager() = default;
