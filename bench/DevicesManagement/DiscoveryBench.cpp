// Time from the start of a search until 512 emulated devices on loopback addresses have all
// been published online in the search front's found list, beside the least time that the
// discovery threads' own pacing allows for that many devices:
//   - the reachability check: batches of 16 devices, each with its 20 ms settling sleep and
//     the 200 ms pause after a batch that found devices;
//   - the login probe: one device at a time, 20 ms sleep before each.
// The two run side by side, so the bound is the larger of the two.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ConfigPeerscan/ConfigPeerscan.h"
#include "DevicesManagement/DiscoveryTestSupport.h"
#include "communication/CredentialKey.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/SearchResponder.h"
#include "platform/NetInterfaces.h"

namespace {

const int kDevices = 512;
const int kDevicesPerSubnet = 200;

double pacingBoundSeconds(int devices)
{
    const int batches = (devices + 15) / 16;
    const double checkSeconds = batches * (0.020 + 0.200);
    const double probeSeconds = devices * 0.020;
    return checkSeconds > probeSeconds ? checkSeconds : probeSeconds;
}

void BM_DiscoverLoopbackDevices(benchmark::State& state)
{
    setCredentialKey("0123456789abcdefghijklmnopqrstuvwxyz");
    qf::platform::StaticNetInterfaces table({qf::platform::loopbackAdapter()});
    qf::platform::ScopedNetInterfaces useTable(table);

    std::vector<std::unique_ptr<emu::DeviceEmulator>> devices;
    std::vector<emu::SearchAnswerDevice> answers;
    for (int i = 0; i < kDevices; ++i)
    {
        emu::DeviceEmulatorConfig config;
        config.address = "127.0." + std::to_string(10 + i / kDevicesPerSubnet) + "." +
                         std::to_string(1 + i % kDevicesPerSubnet);
        config.deviceId = "BENCH-" + std::to_string(i);
        config.deviceType = i % 3 == 0 ? 5 : 1;
        devices.emplace_back(new emu::DeviceEmulator(config));
        if (!devices.back()->start())
        {
            state.SkipWithError("an emulated device could not start");
            return;
        }
        emu::SearchAnswerDevice answer;
        answer.address = config.address;
        answer.deviceId = config.deviceId;
        answer.deviceType = config.deviceType;
        answer.devicePort = devices.back()->port();
        answers.push_back(answer);
    }

    for (auto _ : state)
    {
        const uint16_t groupPort = freeUdpPortPair();
        emu::SearchResponder responder("234.5.6.7", groupPort);
        responder.setDevices(answers);
        if (!responder.start())
        {
            state.SkipWithError("the search responder could not start");
            return;
        }
        ConfigPeerscan front;
        InetAddr group;
        group.setIP("234.5.6.7");
        group.setPORT(groupPort);
        group.setIPProtoVer(1);
        front.getManager().getImpl().setSearchGroup(group);
        front.userName = "admin";
        front.password = "admin";

        const auto begin = std::chrono::steady_clock::now();
        if (front.startSearch() != 0)
        {
            state.SkipWithError("the search did not start");
            return;
        }
        std::set<std::string> online;
        while (static_cast<int>(online.size()) < kDevices)
        {
            std::vector<DeviceBaseInfo> taken;
            if (front.takeFoundDevices(taken))
            {
                for (const DeviceBaseInfo& device : taken)
                {
                    if (device.getState() == 4)
                        online.insert(device.getDeviceId());
                }
            }
            if (std::chrono::steady_clock::now() - begin > std::chrono::minutes(3))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        front.getManager().getImpl().stop();
        state.SetIterationTime(seconds);
        state.counters["online"] = static_cast<double>(online.size());
        state.counters["seconds_to_all_online"] = seconds;
        state.counters["pacing_bound_seconds"] = pacingBoundSeconds(kDevices);
    }
    clearCredentialKey();
}

BENCHMARK(BM_DiscoverLoopbackDevices)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
