#include "Quillfen/Engine/ConfigThreadPool.h"

#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConfigThread.h"

#include <memory>

ConfigThreadPool::ConfigThreadPool()
{
    m_workers.push_back(SafePointer<ConfigThread>(new ConfigThread()));
    m_workers.push_back(SafePointer<ConfigThread>(new ConfigThread()));
    // One name lock for the run: a backup that one worker's device wrote is another device's
    // backup to the other worker's devices.
    const auto nameLock = std::make_shared<std::mutex>();
    for (const SafePointer<ConfigThread>& worker : m_workers)
        worker->setNameLock(nameLock);
}

ConfigThreadPool::~ConfigThreadPool()
{
    std::lock_guard<std::mutex> guard(m_lock);
    requestStops(true, true);
    for (const SafePointer<ConfigThread>& worker : m_workers) {
        worker->stopImport();
        worker->stopExport();
    }
}

void ConfigThreadPool::requestStops(bool imports, bool exports)
{
    // Every worker is told before any is waited for: their passes end together, so a stop costs
    // what one worker's costs however many devices are in progress.
    for (const SafePointer<ConfigThread>& worker : m_workers) {
        if (imports)
            worker->requestStopImport();
        if (exports)
            worker->requestStopExport();
    }
}

bool ConfigThreadPool::runGoes()
{
    for (const SafePointer<ConfigThread>& worker : m_workers) {
        if (worker->isRunning())
            return true;
    }
    return false;
}

bool ConfigThreadPool::setDevices(const std::vector<DeviceBaseInfo>& devices)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (runGoes())
        return false;
    // The log names are given over the whole run, so that no two devices share a log whichever
    // worker has them.
    std::vector<std::string> deviceIds;
    deviceIds.reserve(devices.size());
    for (const DeviceBaseInfo& device : devices)
        deviceIds.push_back(device.getDeviceId());
    const std::vector<std::string> names = runLogFileNames(deviceIds);
    const size_t share = devices.size() / 2 + 1;
    size_t next = 0;
    for (const SafePointer<ConfigThread>& worker : m_workers) {
        const size_t end = next + share < devices.size() ? next + share : devices.size();
        const auto from = static_cast<std::ptrdiff_t>(next);
        const auto to = static_cast<std::ptrdiff_t>(end);
        std::vector<DeviceBaseInfo> part(devices.begin() + from, devices.begin() + to);
        std::vector<std::string> partNames(names.begin() + from, names.begin() + to);
        if (part.size() > kMaxDevicesPerWorker) {
            part.clear();
            partNames.clear();
        }
        worker->setDevices(part, partNames);
        next = end;
    }
    return true;
}

bool ConfigThreadPool::setItems(const std::vector<uint16_t>& items)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (runGoes())
        return false;
    for (const SafePointer<ConfigThread>& worker : m_workers)
        worker->setItems(items);
    return true;
}

bool ConfigThreadPool::setExportDirectory(const std::string& folder)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (runGoes())
        return false;
    for (const SafePointer<ConfigThread>& worker : m_workers)
        worker->setExportDirectory(folder);
    return true;
}

bool ConfigThreadPool::setImportFile(const std::string& path)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (runGoes())
        return false;
    m_importFile = path;
    for (const SafePointer<ConfigThread>& worker : m_workers)
        worker->setImportFile(path);
    return true;
}

bool ConfigThreadPool::setBaseDirectory(const std::string& folder)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (runGoes())
        return false;
    for (const SafePointer<ConfigThread>& worker : m_workers)
        worker->setBaseDirectory(folder);
    return true;
}

bool ConfigThreadPool::setForceImport(int force)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (runGoes())
        return false;
    for (const SafePointer<ConfigThread>& worker : m_workers)
        worker->setForceImport(force);
    return true;
}

bool ConfigThreadPool::startExport()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (runGoes())
        return false;
    // One scan of the export folder's partial files for the whole run.
    const auto scan = std::make_shared<PartialFileScan>();
    for (const SafePointer<ConfigThread>& worker : m_workers)
        worker->startExport(scan);
    return true;
}

bool ConfigThreadPool::startImport()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (runGoes())
        return false;
    // One reading for the whole run: a file replaced meanwhile changes nothing. A file too large
    // to read is refused to every device alike.
    const ConfigThread::ImportFile file = ConfigThread::loadImportFile(m_importFile);
    for (const SafePointer<ConfigThread>& worker : m_workers)
        worker->startImport(file);
    return true;
}

bool ConfigThreadPool::stopExport()
{
    std::lock_guard<std::mutex> guard(m_lock);
    requestStops(false, true);
    for (const SafePointer<ConfigThread>& worker : m_workers)
        worker->stopExport();
    return true;
}

bool ConfigThreadPool::stopImport()
{
    std::lock_guard<std::mutex> guard(m_lock);
    requestStops(true, false);
    for (const SafePointer<ConfigThread>& worker : m_workers)
        worker->stopImport();
    return true;
}

void ConfigThreadPool::getState(int& state, std::map<std::string, int>& progress)
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<int> states;
    for (const SafePointer<ConfigThread>& worker : m_workers) {
        std::map<std::string, int> part;
        int workerState = 0;
        worker->getProgress(part, workerState);
        // A worker that met an import error goes on with its other devices: while its thread
        // runs, the run is not over.
        if (workerState == ConfigThread::kImportError && worker->isRunning())
            workerState = ConfigThread::kImportRunning;
        states.push_back(workerState);
        progress.insert(part.begin(), part.end());
    }
    state = combineStates(states);
}

int ConfigThreadPool::combineStates(const std::vector<int>& states)
{
    bool importError = false;
    for (int s : states) {
        if (s == ConfigThread::kExportRunning || s == ConfigThread::kImportRunning)
            return kRunning;
        if (s == ConfigThread::kImportError)
            importError = true;
    }
    return importError ? kFinishedWithImportError : kFinished;
}

void ConfigThreadPool::reset()
{
    std::lock_guard<std::mutex> guard(m_lock);
    requestStops(true, true);
    for (const SafePointer<ConfigThread>& worker : m_workers) {
        // A pass still in progress ends (it gives up its waits) before the worker is emptied.
        worker->stopImport();
        worker->stopExport();
        worker->reset();
    }
}
