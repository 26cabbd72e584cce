#pragma once
// What the main dialog asks of the export and import worker pool: the devices, items, folders
// and force flag of a run, its start and stop, and its combined state with the per-device
// progress (state: a ConfigThreadPool::State, kRunning, kFinished or kFinishedWithImportError;
// progress: device
// identifier to the number of items finished). The pool of the export and import engine stands
// behind it; tests put a scripted one in its place.

#include "Domain/DeviceBaseInfo.h"
#include "Quillfen/Engine/ConfigThreadPool.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ConfigRunPool
{
public:
    virtual ~ConfigRunPool() = default;

    virtual void setDevices(const std::vector<DeviceBaseInfo>& devices) = 0;
    virtual void setItems(const std::vector<uint16_t>& items) = 0;
    virtual void setExportDirectory(const std::string& folder) = 0;
    virtual void setImportFile(const std::string& path) = 0;
    virtual void setBaseDirectory(const std::string& folder) = 0;
    virtual void setForceImport(int force) = 0;
    virtual bool startExport() = 0;
    virtual bool startImport() = 0;
    virtual bool stopExport() = 0;
    virtual bool stopImport() = 0;
    virtual void getState(int& state, std::map<std::string, int>& progress) = 0;
    virtual void reset() = 0;
};

// The engine's pool (ConfigThreadPool) behind this interface.
std::unique_ptr<ConfigRunPool> makeEngineRunPool();

// Makes the pool the main dialog uses: the factory's when one is set (tests set a scripted
// one), else the engine's. An empty factory gives the engine's back.
using ConfigRunPoolFactory = std::function<std::unique_ptr<ConfigRunPool>()>;
void setConfigRunPoolFactory(const ConfigRunPoolFactory& factory);
std::unique_ptr<ConfigRunPool> makeConfigRunPool();
