// One-click export of the outline and the end flag from 64 emulated devices through the pool's
// two workers, beside the floor that the workers' pace sets: each device takes three passes
// (the outline with the login, the end flag, the device's end), each worker one more to end,
// and passes are 50 ms apart. Reports the ratio of the run to that floor and the peak memory
// of the process.

#include "communication/CredentialKey.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/DeviceProfiles.h"
#include "NewSDK/DeviceSessionManager.h"
#include "Quillfen/Engine/ConfigThreadPool.h"
#include "Quillfen/PoolExportRun.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kDevices = 64;
constexpr int kPassMs = 50;
constexpr int kPassesPerDevice = 3;

struct Devices {
    std::vector<std::unique_ptr<emu::DeviceEmulator>> emulators;
    std::vector<DeviceBaseInfo> infos;
    std::string folder;

    Devices()
    {
        setCredentialKey("bench-credential-key-0123456789ABCDE");
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
        char pattern[] = "/tmp/qf_bench_XXXXXX";
        const char* made = mkdtemp(pattern);
        folder = made ? made : "/tmp";
        for (int i = 0; i < kDevices; ++i) {
            emu::DeviceEmulatorConfig config;
            config.address = "127.0.1." + std::to_string(i + 1);
            config.deviceId = "BENCH" + std::to_string(i);
            std::unique_ptr<emu::DeviceEmulator> device(new emu::DeviceEmulator(config));
            if (!device->start())
                continue;
            device->loadConfiguration(emu::factoryRecords(config), emu::factoryRecords(config));
            DeviceBaseInfo info;
            info.setDeviceId(config.deviceId);
            info.setDeviceIP(config.address);
            info.setDevicePort(device->port());
            info.setIPProtoVer(1);
            info.setDeviceType(1);
            info.setUserID("admin");
            info.setPassword("admin");
            infos.push_back(info);
            emulators.push_back(std::move(device));
        }
    }
};

Devices& devices()
{
    static Devices* d = new Devices();
    return *d;
}

// Every device's log tells of its outline and end flag exported.
bool everyDeviceExported(const Devices& d)
{
    for (const DeviceBaseInfo& info : d.infos) {
        std::ifstream in(d.folder + "/log/Config ID " + info.getDeviceId() + "_Export.log", std::ios::binary);
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (log.find("  FILE_OUTLINE : Export Success\r\n  FILE_END_FLAG : Export Success\r\n") == std::string::npos)
            return false;
    }
    return true;
}

void BM_ExportOutlineAndEnd64Devices(benchmark::State& state)
{
    Devices& d = devices();
    if (d.infos.size() != static_cast<size_t>(kDevices)) {
        state.SkipWithError("emulated devices did not start");
        return;
    }
    // Worker 0 takes n / 2 + 1 devices: the longer share sets the floor.
    const int longest = kDevices / 2 + 1;
    const double floorSeconds = (longest * kPassesPerDevice + 1) * kPassMs / 1000.0;
    double seconds = 0;
    for (auto _ : state) {
        std::map<std::string, int> progress;
        const double run = bench_run::exportThroughPool(d.infos, {}, d.folder, progress);
        state.SetIterationTime(run);
        seconds += run;
        if (progress.size() != static_cast<size_t>(kDevices) || !everyDeviceExported(d))
            state.SkipWithError("not every device was exported");
    }
    std::filesystem::remove_all(d.folder);
    state.counters["floor_s"] = floorSeconds;
    state.counters["ratio"] = seconds / state.iterations() / floorSeconds;
    state.counters["peak_rss_MiB"] = bench_run::peakMemoryMiB();
}

BENCHMARK(BM_ExportOutlineAndEnd64Devices)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
