/*
 * Decides which worker pool the main dialog gets: one from a stored factory, or a wrapper that
 * passes each call straight on to a ConfigThreadPool. The factory is shared state behind a mutex,
 * and it is looked up anew for each pool made, so replacing it affects later pools and leaves
 * existing ones alone.
 */
#include "Quillfen/App/ConfigRunPool.h"

#include "Quillfen/Engine/ConfigThreadPool.h"

#include <mutex>

namespace {

std::mutex g_lock;
ConfigRunPoolFactory g_factory;

// The engine's pool of two export and import workers, as the main dialog sees it.
class EngineRunPool : public ConfigRunPool
{
public:
    void setDevices(const std::vector<DeviceBaseInfo>& devices) override { m_pool.setDevices(devices); }
    void setItems(const std::vector<uint16_t>& items) override { m_pool.setItems(items); }
    void setExportDirectory(const std::string& folder) override { m_pool.setExportDirectory(folder); }
    void setImportFile(const std::string& path) override { m_pool.setImportFile(path); }
    void setBaseDirectory(const std::string& folder) override { m_pool.setBaseDirectory(folder); }
    void setForceImport(int force) override { m_pool.setForceImport(force); }
    bool startExport() override { return m_pool.startExport(); }
    bool startImport() override { return m_pool.startImport(); }
    bool stopExport() override { return m_pool.stopExport(); }
    bool stopImport() override { return m_pool.stopImport(); }
    void getState(int& state, std::map<std::string, int>& progress) override { m_pool.getState(state, progress); }
    void reset() override { m_pool.reset(); }

private:
    // Held by value: each wrapper has an engine pool of its own, which ends with it.
    ConfigThreadPool m_pool;
};

} // namespace

std::unique_ptr<ConfigRunPool> makeEngineRunPool()
{
    return std::unique_ptr<ConfigRunPool>(new EngineRunPool());
}

void setConfigRunPoolFactory(const ConfigRunPoolFactory& factory)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_factory = factory;
}

std::unique_ptr<ConfigRunPool> makeConfigRunPool()
{
    ConfigRunPoolFactory factory;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        // The factory is copied under the lock and called after its release. Were it called
        // inside, a factory that itself sets another factory would lock the same std::mutex twice.
        factory = g_factory;
    }
    if (factory)
        return factory();
    return makeEngineRunPool();
}
