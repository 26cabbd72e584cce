#pragma once
// Record helpers shared by the discovery tests.

#include "DevicesManagement/DiscoveryTestSupport.h"

#include <mutex>
#include <vector>

#include "DevicesManagement/IDeviceStateListener.h"
#include "Domain/DeviceBaseInfo.h"

inline DeviceBaseInfo makeDevice(const std::string& id, const std::string& ip, int type = 1,
                                 const std::string& name = std::string(), uint16_t port = 30001)
{
    DeviceBaseInfo device;
    device.setDeviceId(id);
    device.setDeviceIP(ip);
    device.setDevicePort(port);
    device.setDeviceType(type);
    device.setDeviceName(name);
    device.setIPProtoVer(1);
    return device;
}

// Keeps every published device.
class RecordingStateListener : public IDeviceStateListener
{
public:
    int onDeviceState(const DeviceBaseInfo& device) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(device);
        return 0;
    }
    std::vector<DeviceBaseInfo> states()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_states;
    }
    bool waitForCount(size_t n, int timeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end)
        {
            if (states().size() >= n)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return states().size() >= n;
    }

private:
    std::mutex m_lock;
    std::vector<DeviceBaseInfo> m_states;
};
