// One-click export of every configuration item from many emulated devices through the pool's
// two workers at the tool's own pace, beside the floor that pace sets: a device takes one pass
// per item of the run (the outline, the 38 items, the end flag) and one more to end, a worker
// one more pass after its last device, and passes are 50 ms apart; the first worker takes
// n / 2 + 1 of the n devices and sets the floor. Reports the ratio of the run to the floor and
// the peak memory of the exporting process.
//
// The emulated devices (cameras and recorders in turn, each holding non-default values for every
// item) run in a child process, so the peak memory is the tool's alone.
//
//   bench_QuillfenWholeExport [--devices=64] [benchmark options]

#include "communication/CredentialKey.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/DeviceProfiles.h"
#include "NewSDK/DeviceSessionManager.h"
#include "Quillfen/Engine/ConfigThreadPool.h"
#include "Quillfen/PoolExportRun.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kPassMs = 50;
constexpr int kFirstItem = 2;
constexpr int kLastItem = 39;
// The outline, every chosen item and the end flag: one pass each, and one to end the device.
constexpr int kPassesPerDevice = (kLastItem - kFirstItem + 1) + 2 + 1;

std::string addressOf(int i)
{
    return "127.0." + std::to_string(1 + i / 250) + "." + std::to_string(1 + i % 250);
}

int typeOf(int i) { return i % 2 == 0 ? 1 : 5; }

std::string idOf(int i) { return "WHOLE" + std::to_string(i); }

bool readAll(int fd, void* data, size_t size)
{
    char* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, at, size);
        if (n <= 0)
            return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The child: serves the devices until the parent closes its end of the control pipe.
[[noreturn]] void serveDevices(int count, int portsFd, int controlFd)
{
    std::vector<std::unique_ptr<emu::DeviceEmulator>> devices;
    std::vector<uint16_t> ports;
    for (int i = 0; i < count; ++i) {
        emu::DeviceEmulatorConfig config;
        config.address = addressOf(i);
        config.deviceType = typeOf(i);
        config.deviceId = idOf(i);
        config.productModel = typeOf(i) == 5 ? "EMU-NVR-1" : "EMU-IPC-1";
        std::unique_ptr<emu::DeviceEmulator> device(new emu::DeviceEmulator(config));
        ports.push_back(device->start() ? device->port() : 0);
        device->loadConfiguration(emu::factoryRecords(config), emu::readyProfile(config));
        devices.push_back(std::move(device));
    }
    if (::write(portsFd, ports.data(), ports.size() * sizeof(uint16_t)) < 0)
        std::_Exit(1);
    char byte;
    while (::read(controlFd, &byte, 1) > 0) {
    }
    for (auto& d : devices)
        d->stop();
    std::_Exit(0);
}

struct Fleet {
    std::vector<DeviceBaseInfo> infos;
    pid_t child = -1;
    int controlFd = -1;

    bool start(int count)
    {
        int ports[2];
        int control[2];
        if (::pipe(ports) != 0 || ::pipe(control) != 0)
            return false;
        child = ::fork();
        if (child < 0)
            return false;
        if (child == 0) {
            ::close(ports[0]);
            ::close(control[1]);
            serveDevices(count, ports[1], control[0]);
        }
        ::close(ports[1]);
        ::close(control[0]);
        controlFd = control[1];
        std::vector<uint16_t> given(static_cast<size_t>(count));
        const bool read = readAll(ports[0], given.data(), given.size() * sizeof(uint16_t));
        ::close(ports[0]);
        if (!read)
            return false;
        for (int i = 0; i < count; ++i) {
            if (given[static_cast<size_t>(i)] == 0)
                return false;
            DeviceBaseInfo info;
            info.setDeviceId(idOf(i));
            info.setDeviceIP(addressOf(i));
            info.setDevicePort(given[static_cast<size_t>(i)]);
            info.setIPProtoVer(1);
            info.setDeviceType(typeOf(i));
            info.setUserID("admin");
            info.setPassword("admin");
            infos.push_back(info);
        }
        return true;
    }

    void stop()
    {
        if (controlFd >= 0)
            ::close(controlFd);
        controlFd = -1;
        if (child > 0)
            ::waitpid(child, nullptr, 0);
        child = -1;
    }
};

Fleet g_fleet;
int g_devices = 64;

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every device's log ends with its end flag exported, and its backup file is there.
bool everyDeviceExported(const std::string& folder)
{
    for (const DeviceBaseInfo& info : g_fleet.infos) {
        const std::string name = "Config ID " + info.getDeviceId();
        const std::string log = fileText(folder + "/log/" + name + "_Export.log");
        if (log.find("  IPFilter : Export Success\r\n  FILE_END_FLAG : Export Success\r\n") == std::string::npos)
            return false;
        struct stat st;
        if (::stat((folder + "/" + name).c_str(), &st) != 0 || st.st_size == 0)
            return false;
    }
    return true;
}

void BM_ExportEveryItem(benchmark::State& state)
{
    const int count = static_cast<int>(g_fleet.infos.size());
    if (count == 0) {
        state.SkipWithError("emulated devices did not start");
        return;
    }
    std::vector<uint16_t> items;
    for (int item = kFirstItem; item <= kLastItem; ++item)
        items.push_back(static_cast<uint16_t>(item));
    const int longest = std::min(count, count / 2 + 1);
    const double floorSeconds = (static_cast<double>(longest) * kPassesPerDevice + 1) * kPassMs / 1000.0;
    double seconds = 0;
    const double rssBefore = bench_run::peakMemoryMiB();
    for (auto _ : state) {
        char pattern[] = "/tmp/qf_whole_XXXXXX";
        const char* made = mkdtemp(pattern);
        const std::string folder = made != nullptr ? made : "/tmp";
        std::map<std::string, int> progress;
        const double run = bench_run::exportThroughPool(g_fleet.infos, items, folder, progress);
        state.SetIterationTime(run);
        seconds += run;
        if (progress.size() != static_cast<size_t>(count) || !everyDeviceExported(folder))
            state.SkipWithError("not every device was exported");
        std::filesystem::remove_all(folder);
    }
    state.counters["devices"] = count;
    state.counters["floor_s"] = floorSeconds;
    state.counters["ratio"] = seconds / static_cast<double>(state.iterations()) / floorSeconds;
    state.counters["rss_before_MiB"] = rssBefore;
    state.counters["peak_rss_MiB"] = bench_run::peakMemoryMiB();
}

BENCHMARK(BM_ExportEveryItem)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Our own option first; the rest goes to the benchmark library.
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--devices=", 10) == 0)
            g_devices = std::max(1, std::atoi(argv[i] + 10));
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    setCredentialKey("bench-credential-key-0123456789ABCDE");
    // The devices' process is made before this one starts any thread.
    if (!g_fleet.start(g_devices))
        g_fleet.infos.clear();
    DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fleet.stop();
    return 0;
}
