/*
 * Collects devices that network discovery publishes and checks single devices that a user adds by
 * address. A search sets up the discovery chain and registers a listener with it; each published
 * device that passes the type filter goes through that listener into the found list, where it
 * waits until a caller takes the whole list. Every access to that list holds the lock. The manual
 * check takes a separate path: it queries the device, compares its kind and tries a login, then
 * completes the caller's record without touching the found list.
 */
#include "ConfigPeerscan/ConfigPeerscan.h"

#include "ConfigPeerscan/DefaultLogin.h"
#include "DevicesManagement/DeviceAddress.h"
#include "Domain/DeviceInfoEx.h"
#include "Domain/DeviceSummaryInfo.h"
#include "Domain/UserParam.h"
#include "Technic/DebugPrint.h"
#include "platform/NetInterfaces.h"

#include <algorithm>
#include <exception>

namespace {
const int kStreamTransfer = 2;
}

ConfigPeerscan::ConfigPeerscan(std::shared_ptr<IDiscoveryClock> clock)
    : loginOperations(sdkDeviceLoginOperations()), manager(std::move(clock))
{
    // The one loaded text serves as both user name and password until a caller assigns the public
    // fields.
    const std::string login = loadDefaultLogin();
    userName = login;
    password = login;
}

ConfigPeerscan::~ConfigPeerscan()
{
    // The chain stops before the found list it writes into goes away.
    manager.getImpl().stop();
}

void ConfigPeerscan::setLoginOperations(const DeviceLoginOperations& operations)
{
    // The copy kept here serves the manual check and the one handed on serves discovery, so both
    // have to change together.
    loginOperations = operations;
    manager.getImpl().setLoginOperations(operations);
}

int ConfigPeerscan::startSearch()
{
    SafePointer<IDeviceStateListener> listener(new DeviceStateListener(this));

    const std::vector<int> deviceTypes = {DeviceKind::kCamera, DeviceKind::kOtherCamera, DeviceKind::kRecorder};
    UserParam user;
    user.setUserName(userName);
    user.setPassword(password);
    const std::vector<UserParam> users = {user};

    DeviceDiscoveryManagerImpl& impl = manager.getImpl();
    std::vector<std::string> adapters;
    getLocalAdapters(adapters);
    impl.getDiscoveryService().setAdapterNames(adapters);
    impl.setSearchConfig(deviceTypes, users);
    // Clearing first leaves a single listener however often a search is started. With two
    // registered, each published device would enter the found list twice.
    impl.getDataCenter()->clearListeners();
    impl.getDataCenter()->addListener(listener);
    return impl.start();
}

bool ConfigPeerscan::takeFoundDevices(std::vector<DeviceBaseInfo>& out)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    if (foundDevices.empty())
        return false;
    // The swap leaves the caller's old elements in foundDevices, so the clear below is needed to
    // keep them from being handed out as found devices later.
    out.swap(foundDevices);
    foundDevices.clear();
    return true;
}

bool ConfigPeerscan::addFoundDevice(const DeviceBaseInfo& device)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    // With 512 devices waiting the next one is dropped, until a take empties the list. Duplicates
    // are not looked for here.
    if (foundDevices.size() >= kMaxFoundDevices)
        return false;
    foundDevices.push_back(device);
    return true;
}

size_t ConfigPeerscan::getFoundDeviceCount()
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    return foundDevices.size();
}

bool ConfigPeerscan::holdsFoundDevice(const std::string& deviceId)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    return std::any_of(foundDevices.begin(), foundDevices.end(),
                       [&](const DeviceBaseInfo& device) { return device.getDeviceId() == deviceId; });
}

bool ConfigPeerscan::typeFilterPasses(int typeFilter, int deviceType)
{
    switch (typeFilter)
    {
    case 0:
        return deviceType == DeviceKind::kCamera || deviceType == DeviceKind::kOtherCamera ||
               deviceType == DeviceKind::kRecorder;
    case 1:
        return deviceType == DeviceKind::kCamera || deviceType == DeviceKind::kOtherCamera;
    case 2:
        return deviceType == DeviceKind::kRecorder;
    default:
        return false;
    }
}

void ConfigPeerscan::getLocalAdapters(std::vector<std::string>& out)
{
    out.clear();
    std::vector<qf::platform::NetAdapter> adapters;
    // The list was cleared above, so a failed listing gives the caller no names rather than old
    // ones.
    if (!qf::platform::netInterfaces().listAdapters(adapters))
        return;
    for (const qf::platform::NetAdapter& adapter : adapters)
    {
        if (adapter.ethernet && !adapter.ipv4.empty())
            out.push_back(adapter.name);
    }
}

int ConfigPeerscan::checkManualDevice(DeviceBaseInfo& device)
{
    // A failure of any kind (an exception from the summary read or the login) fails this
    // device's check alone; the device record is left as it was.
    DeviceBaseInfo checked = device;
    try
    {
        // The work is done on the copy, so a step that fails halfway cannot leave the caller's
        // record partly filled.
        const int result = checkManualDeviceOnce(checked);
        if (result == 0)
            device = checked;
        return result;
    }
    catch (const std::exception& e)
    {
        debugPrint("ConfigPeerscan", 1, "manual check of %s failed: %s\n", device.getDeviceIP().c_str(), e.what());
        return PeerscanResult::kCheckFailed;
    }
}

int ConfigPeerscan::checkManualDeviceOnce(DeviceBaseInfo& device)
{
    const InetAddr address = deviceAddressOf(device);

    DeviceSummaryInfo summary;
    // The summary comes first because the login below needs its device identifier and type.
    int result = loginOperations.querySummary(address, summary, kManualTimeoutMs, kStreamTransfer);
    if (result != 0)
        return result;

    // Until the record is completed below, its device type holds the kind the caller chose. A
    // summary of kCamera against kChosenRecorder therefore ends in kWrongKind, before any login is
    // tried.
    const int summaryType = summary.getDeviceType();
    if ((summaryType == DeviceKind::kCamera || summaryType == DeviceKind::kOtherCamera) &&
        device.getDeviceType() != DeviceKind::kChosenCamera)
        return PeerscanResult::kWrongKind;
    if (summaryType == DeviceKind::kRecorder && device.getDeviceType() != DeviceKind::kChosenRecorder)
        return PeerscanResult::kWrongKind;

    DeviceInfoEx info;
    info.setDeviceAddr(address);
    info.setUserID(device.getUserID());
    info.setPassword(device.getPassword());
    info.setDeviceID(summary.getDeviceId());
    info.setDeviceType(summaryType);
    int handle = 0;
    result = loginOperations.createSession(info, kManualTimeoutMs, handle);
    if (result != 0)
        return result;

    device.setDeviceId(info.getDeviceID());
    device.setDeviceType(summaryType);
    device.setProductModel(summary.getProductModel());
    device.setState(kDeviceStateOnline);
    // The session only proves that the login works; its handle is not passed on, so it is closed
    // here.
    loginOperations.destroySession(handle);
    return 0;
}

int DeviceStateListener::onDeviceState(const DeviceBaseInfo& device)
{
    if (front == nullptr)
        return 0;
    // The filter is read anew for each device, so changing it affects later arrivals and leaves
    // waiting devices in the list. A device dropped by a full list still returns 0.
    if (ConfigPeerscan::typeFilterPasses(front->typeFilter, device.getDeviceType()))
        front->addFoundDevice(device);
    return 0;
}
