/*
 * Makes device records from a few chosen fields and collects the records a data centre publishes,
 * so that a test can compare what went in with what came out.
 */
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
        // RecordedItems takes its lock here and again for the copy that states() returns, so a
        // test may read while another thread still publishes.
        m_states.add(device);
        return 0;
    }
    std::vector<DeviceBaseInfo> states() { return m_states.items(); }
    bool waitForCount(size_t n, int timeoutMs) { return m_states.waitForCount(n, timeoutMs); }

private:
    RecordedItems<DeviceBaseInfo> m_states;
};
