#pragma once
// What the export benchmarks share: one export run of the pool, followed as the application's
// refresh thread follows it, and the peak memory of the process.

#include "Quillfen/Engine/ConfigThreadPool.h"

#include <sys/resource.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace bench_run {

// Exports the items of the devices into the folder (backups and logs) at the workers' own pace
// and waits for the pool to report the end; the run's length in seconds and the final progress.
inline double exportThroughPool(const std::vector<DeviceBaseInfo>& devices, const std::vector<uint16_t>& items,
                                const std::string& folder, std::map<std::string, int>& progress)
{
    ConfigThreadPool pool;
    pool.setDevices(devices);
    pool.setItems(items);
    pool.setExportDirectory(folder);
    pool.setBaseDirectory(folder);
    const auto start = std::chrono::steady_clock::now();
    pool.startExport();
    int state = ConfigThreadPool::kRunning;
    while (state == ConfigThreadPool::kRunning) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        progress.clear();
        pool.getState(state, progress);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    pool.reset();
    return seconds;
}

inline double peakMemoryMiB()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace bench_run
