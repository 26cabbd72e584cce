// The device emulator as a program: serves one emulated device on a loopback address until its
// standard input ends or it is interrupted. The credential key comes from the environment
// variable QUILLFEN_CREDENTIAL_KEY (or the settings file beside the program).
//   device_emulator [--address 127.0.0.1] [--port N] [--user U] [--password P]
//                   [--type 1|4|5] [--model M] [--id DEVICEID]

#include "emulator/DeviceEmulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }
} // namespace

int main(int argc, char** argv)
{
    emu::DeviceEmulatorConfig config;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        const std::string val = argv[i + 1];
        if (opt == "--address")
            config.address = val;
        else if (opt == "--port")
            config.port = static_cast<uint16_t>(std::atoi(val.c_str()));
        else if (opt == "--user")
            config.userName = val;
        else if (opt == "--password")
            config.password = val;
        else if (opt == "--type")
            config.deviceType = std::atoi(val.c_str());
        else if (opt == "--model")
            config.productModel = val;
        else if (opt == "--id")
            config.deviceId = val;
        else {
            std::fprintf(stderr, "unknown option %s\n", opt.c_str());
            return 2;
        }
    }
    emu::DeviceEmulator device(config);
    if (!device.start()) {
        std::fprintf(stderr, "cannot listen on %s (only 127.0.0.0/8 is allowed)\n", config.address.c_str());
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("listening on %s:%u\n", device.address().c_str(), static_cast<unsigned>(device.port()));
    std::fflush(stdout);
    std::string line;
    while (!g_stop && std::getline(std::cin, line)) {
    }
    device.stop();
    return 0;
}
