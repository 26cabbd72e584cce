#pragma once
// A worker pool for the dialog's tests: it records what the dialog hands it and reports the
// state the test sets, with no worker behind it; and device rows as the search lists them.

#include "Domain/DeviceBaseInfo.h"
#include "Quillfen/App/ConfigRunPool.h"
#include "Quillfen/Engine/ConfigThreadPool.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace apptest {

// What the dialog did to the pool, and the state the pool reports.
struct PoolScript {
    std::mutex lock;
    std::vector<std::string> calls;
    std::vector<std::string> deviceIds;
    std::vector<uint16_t> items;
    std::string exportDirectory;
    std::string importFile;
    std::string baseDirectory;
    int force = -1;
    int state = ConfigThreadPool::kRunning;
    std::map<std::string, int> progress;
    int resetDelayMs = 0; // how long reset takes

    void call(const std::string& name)
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back(name);
    }
    std::vector<std::string> callList()
    {
        std::lock_guard<std::mutex> guard(lock);
        return calls;
    }
    void report(int newState, const std::map<std::string, int>& newProgress)
    {
        std::lock_guard<std::mutex> guard(lock);
        state = newState;
        progress = newProgress;
    }
};

class ScriptedPool : public ConfigRunPool {
public:
    explicit ScriptedPool(std::shared_ptr<PoolScript> script) : m_script(std::move(script)) {}

    void setDevices(const std::vector<DeviceBaseInfo>& devices) override
    {
        std::lock_guard<std::mutex> guard(m_script->lock);
        m_script->deviceIds.clear();
        for (const DeviceBaseInfo& device : devices)
            m_script->deviceIds.push_back(device.getDeviceId());
        m_script->calls.push_back("setDevices");
    }
    void setItems(const std::vector<uint16_t>& items) override
    {
        std::lock_guard<std::mutex> guard(m_script->lock);
        m_script->items = items;
        m_script->calls.push_back("setItems");
    }
    void setExportDirectory(const std::string& folder) override
    {
        std::lock_guard<std::mutex> guard(m_script->lock);
        m_script->exportDirectory = folder;
        m_script->calls.push_back("setExportDirectory");
    }
    void setImportFile(const std::string& path) override
    {
        std::lock_guard<std::mutex> guard(m_script->lock);
        m_script->importFile = path;
        m_script->calls.push_back("setImportFile");
    }
    void setBaseDirectory(const std::string& folder) override
    {
        std::lock_guard<std::mutex> guard(m_script->lock);
        m_script->baseDirectory = folder;
        m_script->calls.push_back("setBaseDirectory");
    }
    void setForceImport(int force) override
    {
        std::lock_guard<std::mutex> guard(m_script->lock);
        m_script->force = force;
        m_script->calls.push_back("setForceImport " + std::to_string(force));
    }
    bool startExport() override { return record("startExport"); }
    bool startImport() override { return record("startImport"); }
    bool stopExport() override { return record("stopExport"); }
    bool stopImport() override { return record("stopImport"); }
    void getState(int& state, std::map<std::string, int>& progress) override
    {
        std::lock_guard<std::mutex> guard(m_script->lock);
        state = m_script->state;
        progress = m_script->progress;
    }
    void reset() override
    {
        int delay = 0;
        {
            std::lock_guard<std::mutex> guard(m_script->lock);
            delay = m_script->resetDelayMs;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        record("reset");
    }

private:
    bool record(const std::string& name)
    {
        m_script->call(name);
        return true;
    }
    std::shared_ptr<PoolScript> m_script;
};

// A row as the search lists an online device, at 127.0.0.2.
inline DeviceBaseInfo onlineDevice(const std::string& id)
{
    DeviceBaseInfo device;
    device.setDeviceId(id);
    device.setDeviceIP("127.0.0.2");
    device.setState(4);
    return device;
}

// The row of an emulated device at 127.0.0.2 on its port: online, with the default login.
inline DeviceBaseInfo emulatedRow(const std::string& id, uint16_t port)
{
    DeviceBaseInfo device = onlineDevice(id);
    device.setDevicePort(port);
    device.setIPProtoVer(1);
    device.setDeviceType(1);
    device.setUserID("admin");
    device.setPassword("admin");
    return device;
}

// While it lives, the dialogs run their exports and imports on a scripted pool of its script.
class ScriptedPoolInUse {
public:
    ScriptedPoolInUse() : script(std::make_shared<PoolScript>())
    {
        std::shared_ptr<PoolScript> shared = script;
        setConfigRunPoolFactory([shared] { return std::unique_ptr<ConfigRunPool>(new ScriptedPool(shared)); });
    }
    ~ScriptedPoolInUse() { setConfigRunPoolFactory(ConfigRunPoolFactory()); }
    ScriptedPoolInUse(const ScriptedPoolInUse&) = delete;
    ScriptedPoolInUse& operator=(const ScriptedPoolInUse&) = delete;

    const std::shared_ptr<PoolScript> script;
};

} // namespace apptest
