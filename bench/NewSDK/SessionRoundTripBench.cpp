// Round trips of device requests over a logged-in session to the emulated device on loopback,
// and the same bytes sent and received over a plain TCP connection to the same emulator.

#include "communication/CredentialKey.h"
#include "Domain/Commands/SessionBodies.h"
#include "Domain/DeviceSummaryInfo.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/RawTcpClient.h"
#include "NewSDK/CommandTemplates.h"
#include "NewSDK/DeviceSessionManager.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The emulated device and the one logged-in session that all four benchmarks share. If the login
// fails, session stays null and sessionId stays 0.
struct Setup {
    emu::DeviceEmulator device;
    SafePointer<SDKSession> session;
    int32_t sessionId = 0;

    Setup()
    {
        setCredentialKey("bench-credential-key-0123456789ABCDE");
        // Turned off before the session exists, so that no heartbeat traffic mixes with the
        // measured round trips.
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
        device.start();
        DeviceInfoEx info;
        InetAddr addr;
        addr.setIP("127.0.0.1");
        addr.setPORT(device.port());
        addr.setIPProtoVer(1);
        info.setDeviceAddr(addr);
        info.setUserID("admin");
        info.setPassword("admin");
        int handle = 0;
        // The handle is looked up only after a result of 0, which means the session was created.
        if (createDeviceSession(info, 5000, handle) == 0)
            DeviceSessionManager::instance().findSession(handle, session);
        sessionId = session.isNull() ? 0 : session->getRemoteSessionId();
    }
};

// Built on the first call, whichever benchmark makes it, and never deleted, so the device and
// session last until the process ends. Each benchmark calls this before its loop, which keeps the
// login out of the timing.
Setup& setup()
{
    static Setup* s = new Setup();
    return *s;
}

void BM_SessionKeepAlive(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        if (sendKeepAlive(s.session) != 0)
            state.SkipWithError("keep-alive failed");
    }
}

// Sends the shared session's ID over a second connection that does no login of its own. The body
// is built once, but the message around it is rebuilt in each iteration and so is timed.
void BM_RawTcpKeepAlive(benchmark::State& state)
{
    Setup& s = setup();
    emu::RawTcpClient client;
    client.connect("127.0.0.1", s.device.port());
    const std::string body = emu::xmlBody("\t<SessionId SessionId=\"" + std::to_string(s.sessionId) + "\" />\n");
    // Unsigned, so a long run wraps from 65535 back to 0.
    uint16_t sequence = 0;
    SDKCommandHeadInfo head;
    std::string reply;
    for (auto _ : state) {
        // The reply is awaited only if the send succeeded, so one request is under way at a time.
        if (!client.sendAll(emu::buildMessage(emu::kKeepAlive, s.sessionId, sequence++, body)) ||
            !client.recvCommand(head, reply))
            state.SkipWithError("raw round trip failed");
    }
}

void BM_SessionSummaryQuery(benchmark::State& state)
{
    Setup& s = setup();
    DeviceSummaryInfo summary;
    for (auto _ : state) {
        if (callCommand(s.session.get(), SessionCommand::kSummaryQuery, output(summary)) != 0)
            state.SkipWithError("summary query failed");
    }
}

// The reply stays raw text here, while BM_SessionSummaryQuery fills a DeviceSummaryInfo, so the
// gap between the two includes decoding the reply as well as the session's own work.
void BM_RawTcpSummaryQuery(benchmark::State& state)
{
    Setup& s = setup();
    emu::RawTcpClient client;
    client.connect("127.0.0.1", s.device.port());
    const std::string body = emu::xmlBody("");
    uint16_t sequence = 0;
    SDKCommandHeadInfo head;
    std::string reply;
    for (auto _ : state) {
        if (!client.sendAll(emu::buildMessage(emu::kSummaryQuery, s.sessionId, sequence++, body)) ||
            !client.recvCommand(head, reply))
            state.SkipWithError("raw round trip failed");
    }
}

BENCHMARK(BM_SessionKeepAlive);
BENCHMARK(BM_RawTcpKeepAlive);
BENCHMARK(BM_SessionSummaryQuery);
BENCHMARK(BM_RawTcpSummaryQuery);

} // namespace

BENCHMARK_MAIN();
