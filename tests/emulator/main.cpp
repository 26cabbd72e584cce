// The device emulator as a program: one emulated device on a loopback address that a user can add
// to the tool by hand and try every function on. It is a camera (a recorder with --type 5) that
// holds the whole configuration the tests' ready profile gives its kind, under the identity of
// the command line, with one wired adapter of plain addresses; it takes logins, exports and
// imports, network settings, restarts and factory restores as the configured emulator does.
//
// It serves until it is stopped with SIGTERM, SIGINT (Ctrl+C) or SIGHUP (its terminal closed),
// whatever its standard input is: it never reads it. SIGHUP leaves it serving when it was ignored
// at its start (nohup). It prints one line when it serves and one when it stops.
//
// The credential key comes from the environment variable QUILLFEN_CREDENTIAL_KEY (or the
// settings file beside the program); without a valid key it does not start.
//
// Exit codes: 0 stopped by a signal (or --help), 1 it could not start (no credential key, the
// address and port cannot be listened on), 2 a bad command line.

#include "communication/CredentialKey.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/DeviceProfiles.h"

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

namespace {

constexpr int kStartFailed = 1;
constexpr int kBadCommandLine = 2;

constexpr int kCameraType = 1;
constexpr int kOtherCameraType = 4;
constexpr int kRecorderType = 5;
constexpr const char* kRecorderModel = "EMU-NVR-1";
constexpr const char* kRecorderId = "EMU0000002";

// How long a restart keeps the device away: long enough for the tool's restart wait, at its own
// pace, to see the device go down before it comes back.
constexpr int kDefaultRestartDowntimeMs = 5000;
constexpr long kMaxRestartDowntimeMs = 600000;

// The device's one wired adapter as it reports it.
constexpr const char* kAdapter =
    "<HostNetwork NetId=\"1\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"192.168.1.64\" "
    "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"192.168.1.1\" "
    "SpareDNSIp=\"0.0.0.0\" IPProtoVer=\"1\" />";

// The emulator keeps every command it receives (tests read them); a device left serving lets them
// go this often, so that it does not grow.
constexpr time_t kForgetReceivedSeconds = 60;

const char kUsage[] =
    "usage: device_emulator [--address 127.x.y.z] [--port N] [--type 1|4|5] [--model M] [--id ID]\n"
    "                       [--user U] [--password P] [--restart-downtime MS]\n"
    "  --address           loopback address to listen on (127.0.0.0/8; default 127.0.0.1)\n"
    "  --port              TCP port, 1..65535 (default: a free port, printed when it serves)\n"
    "  --type              1 or 4: a camera (default 1); 5: a recorder\n"
    "  --model             product model (default EMU-IPC-1, a recorder EMU-NVR-1)\n"
    "  --id                device identifier (default EMU0000001, a recorder EMU0000002)\n"
    "  --user, --password  the login it takes (default admin / admin)\n"
    "  --restart-downtime  milliseconds a restart keeps the device away, 0..600000 (default 5000)\n"
    "It serves until stopped with Ctrl+C, SIGTERM or SIGHUP. The credential key comes from\n"
    "QUILLFEN_CREDENTIAL_KEY (or the settings file beside the program).\n";

struct Options {
    emu::DeviceEmulatorConfig config;
    int restartDowntimeMs = kDefaultRestartDowntimeMs;
    bool help = false;
};

// A decimal number within the bounds, nothing else.
bool readNumber(const std::string& text, long low, long high, long& value)
{
    if (text.empty() || text.size() > 10)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    errno = 0;
    value = std::strtol(text.c_str(), nullptr, 10);
    return errno == 0 && value >= low && value <= high;
}

// A text the device can carry in its records and replies: not empty, printable, not too long.
bool isPlainText(const std::string& text)
{
    if (text.empty() || text.size() > 64)
        return false;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

// Reads the command line; false with the reason when it is not one the program takes.
bool readOptions(int argc, char** argv, Options& options, std::string& error)
{
    emu::DeviceEmulatorConfig& config = options.config;
    bool modelGiven = false;
    bool idGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        const bool known = option == "--address" || option == "--port" || option == "--type" ||
                           option == "--model" || option == "--id" || option == "--user" ||
                           option == "--password" || option == "--restart-downtime";
        if (!known) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = "the option " + option + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        long number = 0;
        if (option == "--address") {
            if (!emu::isLoopbackAddress(value)) {
                error = "the address " + value + " is not a loopback address (127.0.0.0/8)";
                return false;
            }
            config.address = value;
        } else if (option == "--port") {
            if (!readNumber(value, 1, 65535, number)) {
                error = "the port " + value + " is not a number from 1 to 65535";
                return false;
            }
            config.port = static_cast<uint16_t>(number);
        } else if (option == "--type") {
            if (!readNumber(value, 1, kRecorderType, number) ||
                (number != kCameraType && number != kOtherCameraType && number != kRecorderType)) {
                error = "the device type " + value + " is none of 1, 4 (a camera) and 5 (a recorder)";
                return false;
            }
            config.deviceType = static_cast<int>(number);
        } else if (option == "--restart-downtime") {
            if (!readNumber(value, 0, kMaxRestartDowntimeMs, number)) {
                error = "the restart downtime " + value + " is not a number of milliseconds from 0 to 600000";
                return false;
            }
            options.restartDowntimeMs = static_cast<int>(number);
        } else {
            if (!isPlainText(value)) {
                error = "the value of " + option + " must be 1 to 64 printable characters";
                return false;
            }
            if (option == "--model") {
                config.productModel = value;
                modelGiven = true;
            } else if (option == "--id") {
                config.deviceId = value;
                idGiven = true;
            } else if (option == "--user") {
                config.userName = value;
            } else {
                config.password = value;
            }
        }
    }
    if (config.deviceType == kRecorderType) {
        if (!modelGiven)
            config.productModel = kRecorderModel;
        if (!idGiven)
            config.deviceId = kRecorderId;
    }
    return true;
}

// The records of the device: at the start the ready profile of its kind; after a factory restore
// the factory records of its kind. Both carry the identity of the command line, the hardware of
// the profile with one wired adapter, and that adapter's settings.
void deviceRecords(const emu::DeviceEmulatorConfig& config, emu::RecordSet& factory, emu::RecordSet& start)
{
    factory = emu::factoryRecords(config);
    start = emu::readyProfile(config);
    const std::string hardware = emu::withAttributes(start["HardwareCapability"], {{"WireNetworkNum", "1"}});
    for (emu::RecordSet* records : {&factory, &start}) {
        (*records)["HardwareCapability"] = hardware;
        (*records)["HostNetwork"] = std::string("<HostNetworkList>") + kAdapter + "</HostNetworkList>";
        (*records)["DeviceId"] = emu::withAttributes((*records)["DeviceId"], {{"Id", config.deviceId}});
        (*records)["DeviceName"] = emu::withAttributes((*records)["DeviceName"], {{"Name", config.deviceName}});
    }
}

const char* kindOf(int deviceType)
{
    return deviceType == kRecorderType ? "a recorder" : "a camera";
}

const char* signalName(int signal)
{
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

// The signals that stop the program, held back from every thread so that only the wait below
// takes them: SIGTERM and SIGINT always (also when a shell started it in the background with
// SIGINT ignored), SIGHUP unless it was ignored at the start (nohup).
sigset_t blockStopSignals()
{
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    struct sigaction hangUp = {};
    if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        sigaddset(&stop, SIGHUP);
    ::pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    return stop;
}

// Waits for a stop signal; the received commands are let go now and then meanwhile.
int waitForStop(const sigset_t& stop, emu::DeviceEmulator& device)
{
    for (;;) {
        const timespec pause = {kForgetReceivedSeconds, 0};
        const int signal = ::sigtimedwait(&stop, nullptr, &pause);
        if (signal > 0)
            return signal;
        if (errno == EAGAIN)
            device.clearReceived();
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A reader of the output that has gone away does not end the device.
    std::signal(SIGPIPE, SIG_IGN);

    Options options;
    std::string error;
    if (!readOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "device_emulator: %s\n%s", error.c_str(), kUsage);
        return kBadCommandLine;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::string key;
    if (!loadCredentialKey(key, &error)) {
        std::fprintf(stderr, "device_emulator: %s\n", error.c_str());
        return kStartFailed;
    }
    setCredentialKey(key);

    // Before any thread starts: every thread the device starts inherits the blocked signals.
    const sigset_t stop = blockStopSignals();

    const emu::DeviceEmulatorConfig& config = options.config;
    emu::RecordSet factory;
    emu::RecordSet start;
    deviceRecords(config, factory, start);
    emu::DeviceEmulator device(config);
    device.setRequireLogin(true);
    device.setRestartDowntime(options.restartDowntimeMs);
    device.loadConfiguration(factory, start);
    if (!device.start()) {
        std::fprintf(stderr, "device_emulator: cannot listen on %s port %u (in use, or not an address of this machine)\n",
                     config.address.c_str(), static_cast<unsigned>(config.port));
        return kStartFailed;
    }
    // The password is shown only when it is the well-known default.
    const std::string password = config.password == "admin" ? "admin" : "(the password given)";
    // The line names the signals that stop it in this run: SIGHUP only where it was not ignored.
    const char* stoppedBy =
        sigismember(&stop, SIGHUP) == 1 ? "Ctrl+C, SIGTERM or SIGHUP" : "Ctrl+C or SIGTERM (SIGHUP ignored)";
    std::printf("device_emulator: serving %s (type %d), id %s, model %s, on %s port %u; login %s / %s; stop with %s\n",
                kindOf(config.deviceType), config.deviceType, config.deviceId.c_str(), config.productModel.c_str(),
                device.address().c_str(), static_cast<unsigned>(device.port()), config.userName.c_str(),
                password.c_str(), stoppedBy);

    const int signal = waitForStop(stop, device);
    device.stop();
    std::printf("device_emulator: stopped (%s)\n", signalName(signal));
    return 0;
}
