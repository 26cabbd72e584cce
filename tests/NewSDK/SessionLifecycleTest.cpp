#include "SessionFixture.h"

#include "communication/CredentialScrambler.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Technic/DebugPrint.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace sdk_test;
using emu::Fault;
using emu::FaultKind;

class SessionLifecycle : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        DeviceSessionManager::instance().setClock([this] { return clock.load(); });
    }
    void TearDown() override
    {
        DeviceSessionManager::instance().setClock(DeviceSessionManager::Clock());
        SessionFixture::TearDown();
    }

    SafePointer<SDKSession> registered(int handle)
    {
        SafePointer<SDKSession> s;
        EXPECT_TRUE(DeviceSessionManager::instance().findSession(handle, s));
        return s;
    }

    // The reply time-out of the sessions whose exchanges a test holds up on purpose: far above
    // the hold-up and what a reply takes on a busy machine, so that the held exchange ends with
    // its answer, not with a time-out that would leave its session out of step.
    static constexpr int kHeldReplyTimeoutMs = 20000;

    // The device's next answer to the command comes ms late.
    void delayNextAnswer(int32_t command, int ms)
    {
        Fault delay;
        delay.kind = FaultKind::Delay;
        delay.command = command;
        delay.delayMs = ms;
        device.injectFault(delay);
    }

    std::atomic<uint32_t> clock{1000};
};

TEST_F(SessionLifecycle, LoginScramblesCredentialsAndRegisters)
{
    int first = 0, second = 0;
    ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, first), 0);
    EXPECT_GE(first, 1);
    ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, second), 0);
    EXPECT_EQ(second, first + 1);

    const auto logins = device.receivedFor(emu::kLogin);
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[0].head.sessionId, 0);
    std::string scrambledUser;
    ASSERT_TRUE(encryptString("admin", scrambledUser));
    EXPECT_NE(logins[0].body.find("UserName=\"" + scrambledUser + "\""), std::string::npos);
    EXPECT_EQ(logins[0].body.find("\"admin\""), std::string::npos); // never in the clear
    EXPECT_EQ(device.lastLoginUser(), "admin");
    EXPECT_EQ(device.lastLoginPassword(), "admin");

    // Every later request carries the number that the device gave.
    auto session = registered(second);
    EXPECT_EQ(session->getRemoteSessionId(), device.lastGivenSessionId());
    EXPECT_EQ(sendKeepAlive(session), 0);
    const auto keepAlives = device.receivedFor(emu::kKeepAlive);
    ASSERT_EQ(keepAlives.size(), 1u);
    EXPECT_EQ(keepAlives[0].head.sessionId, device.lastGivenSessionId());
    EXPECT_NE(keepAlives[0].body.find("SessionId=\"" + std::to_string(device.lastGivenSessionId()) + "\""),
              std::string::npos);
}

TEST_F(SessionLifecycle, RequestsCarryTheGivenSessionNumber)
{
    device.setRequireLogin(true);
    int handle = 0;
    ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, handle), 0);
    auto session = registered(handle);
    EXPECT_EQ(sendKeepAlive(session), 0);
    DomainList replies;
    EXPECT_EQ(session->request(18002, {}, replies), 0);
    EXPECT_EQ(rawSession()->request(18002, {}, replies), emu::kNotLoggedInCode); // session number 0
    const int32_t given = session->getRemoteSessionId();
    ASSERT_EQ(destroyDeviceSession(handle), 0);
    session->setRemoteSessionId(given);
    EXPECT_EQ(sendKeepAlive(session), SDKResult::kNoSession); // closed after logout
}

TEST_F(SessionLifecycle, RefusedLoginLeavesNothingBehind)
{
    const size_t before = DeviceSessionManager::instance().sessionCount();
    int handle = -99;
    EXPECT_EQ(createDeviceSession(deviceInfo("admin", "wrong"), 2000, handle), emu::kLoginRefusedCode);
    EXPECT_EQ(handle, -99);
    EXPECT_EQ(DeviceSessionManager::instance().sessionCount(), before);
    const int next = allocateSessionHandle();
    ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, handle), 0);
    EXPECT_EQ(handle, next + 1); // the refused login took no handle
    for (int i = 0; i < 500 && device.openConnections() > 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(device.openConnections(), 1); // the refused session's connection is closed
}

TEST_F(SessionLifecycle, LoginWithoutSessionIdFails)
{
    device.setLoginWithoutSessionId(true);
    int handle = 0;
    EXPECT_EQ(createDeviceSession(deviceInfo(), 2000, handle), SDKResult::kNoMatchingReply);
}

TEST_F(SessionLifecycle, MissingCredentialKeyFailsLoginBeforeSending)
{
    clearCredentialKey();
    ::unsetenv(kCredentialKeyEnvironment);
    int handle = 0;
    // The reason goes to the levelled debug print (the windows tell the user); nothing is printed.
    static std::string noted;
    noted.clear();
    const DebugPrintObserver previous = setDebugPrintObserver([](int, const char* text) { noted += text; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(createDeviceSession(deviceInfo(), 2000, handle), SDKResult::kScrambleFailed);
    const std::string printed = testing::internal::GetCapturedStderr();
    setDebugPrintObserver(previous);
    EXPECT_EQ(printed, "");
    EXPECT_NE(noted.find("credential key"), std::string::npos) << noted;
    EXPECT_EQ(device.countOf(emu::kLogin), 0u);
}

TEST_F(SessionLifecycle, UnreachableDeviceGivesConnectFailure)
{
    DeviceInfoEx d = deviceInfo();
    d.setDeviceAddr(loopbackAddr(emu::unusedLoopbackPort()));
    int handle = 0;
    EXPECT_EQ(createDeviceSession(d, 2000, handle), TransferResult::kConnectFailed);
}

TEST_F(SessionLifecycle, DestroyLogsOutOnceThenHandleIsUnknown)
{
    int handle = 0;
    ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, handle), 0);
    auto session = registered(handle);
    EXPECT_EQ(destroyDeviceSession(handle), 0);
    EXPECT_EQ(destroyDeviceSession(handle), SDKResult::kUnknownHandle);
    EXPECT_EQ(device.countOf(emu::kLogout), 1u);
    EXPECT_EQ(session->getRemoteSessionId(), 0);
    DomainList replies;
    EXPECT_EQ(session->request(emu::kSummaryQuery, {}, replies), SDKResult::kNoSession);
}

TEST_F(SessionLifecycle, KeepAliveEverySixtySecondsAndFailureClose)
{
    int handle = 0;
    // Every keep-alive is answered (with 0 or -1), so a generous reply time-out costs nothing.
    ASSERT_EQ(createDeviceSession(deviceInfo(), 5000, handle), 0);
    auto session = registered(handle);
    auto& registry = DeviceSessionManager::instance();

    registry.heartbeatPass(); // due at once: its last keep-alive is 0
    EXPECT_EQ(device.countOf(emu::kKeepAlive), 1u);
    clock = 1060; // exactly 60 seconds later: not yet
    registry.heartbeatPass();
    EXPECT_EQ(device.countOf(emu::kKeepAlive), 1u);
    clock = 1061;
    registry.heartbeatPass();
    EXPECT_EQ(device.countOf(emu::kKeepAlive), 2u);
    EXPECT_EQ(session->getKeepAliveFailures(), 0u);

    // One miss, then an answer: the count goes back to 0.
    device.setKeepAliveResult(-1);
    clock = 1122;
    registry.heartbeatPass();
    EXPECT_EQ(session->getKeepAliveFailures(), 1u);
    device.setKeepAliveResult(0);
    clock = 1183;
    registry.heartbeatPass();
    EXPECT_EQ(session->getKeepAliveFailures(), 0u);

    // Three failures in a row: closed and removed at the next pass.
    device.setKeepAliveResult(-1);
    for (uint32_t t : {1244u, 1305u, 1366u}) {
        clock = t;
        registry.heartbeatPass();
    }
    EXPECT_EQ(session->getKeepAliveFailures(), 3u);
    SafePointer<SDKSession> found;
    EXPECT_TRUE(registry.findSession(handle, found));
    clock = 1367;
    registry.heartbeatPass();
    EXPECT_FALSE(registry.findSession(handle, found));
    DomainList replies;
    EXPECT_EQ(session->request(emu::kSummaryQuery, {}, replies), SDKResult::kNoSession);
    EXPECT_EQ(destroyDeviceSession(handle), SDKResult::kUnknownHandle);
}

TEST_F(SessionLifecycle, DeviceThatClosesIsDroppedAfterThreeFailures)
{
    int handle = 0;
    ASSERT_EQ(createDeviceSession(deviceInfo(), 5000, handle), 0);
    auto& registry = DeviceSessionManager::instance();
    device.goDown();
    for (uint32_t t : {1000u, 1061u, 1122u, 1183u}) {
        clock = t;
        registry.heartbeatPass();
    }
    SafePointer<SDKSession> found;
    EXPECT_FALSE(registry.findSession(handle, found));
}

// A failed session is closed outside the registry's lock: while its close waits for a slow
// exchange on that session, the registry still serves everybody else.
TEST_F(SessionLifecycle, ClosingAFailedSessionDoesNotHoldTheRegistry)
{
    int slowHandle = 0, otherHandle = 0;
    ASSERT_EQ(createDeviceSession(deviceInfo(), kHeldReplyTimeoutMs, slowHandle), 0);
    ASSERT_EQ(createDeviceSession(deviceInfo(), kHeldReplyTimeoutMs, otherHandle), 0);
    auto slow = registered(slowHandle);
    slow->setKeepAliveFailures(DeviceSessionManager::kMaxKeepAliveFailures);
    slow->setLastKeepAlive(clock);
    registered(otherHandle)->setLastKeepAlive(clock);

    delayNextAnswer(emu::kSummaryQuery, 1500);
    std::thread busy([&] {
        DomainList replies;
        slow->request(emu::kSummaryQuery, {}, replies); // holds the session's lock ~1.5 s
    });
    ASSERT_TRUE(device.waitForCount(emu::kSummaryQuery, 1, 5000));
    std::thread pass([] { DeviceSessionManager::instance().heartbeatPass(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const auto start = std::chrono::steady_clock::now();
    SafePointer<SDKSession> found;
    EXPECT_TRUE(DeviceSessionManager::instance().findSession(otherHandle, found));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::milliseconds(1000)); // the slow exchange takes 1.5 s
    pass.join();
    busy.join();
    EXPECT_FALSE(DeviceSessionManager::instance().findSession(slowHandle, found));
}

// A session whose reply is slow to come (or to read) holds its lock for the whole exchange. The
// heartbeat takes it for alive and goes on, so that every other device still gets its keep-alive
// on time; the busy session stays due and gets its keep-alive at a pass once it is free.
TEST_F(SessionLifecycle, SlowReplyHoldsBackNoOtherSessionsKeepAlive)
{
    auto& registry = DeviceSessionManager::instance();
    int slowHandle = 0, otherHandle = 0;
    ASSERT_EQ(createDeviceSession(deviceInfo(), kHeldReplyTimeoutMs, slowHandle), 0);
    const int slowConnection = device.receivedFor(emu::kLogin).back().connection;
    ASSERT_EQ(createDeviceSession(deviceInfo(), kHeldReplyTimeoutMs, otherHandle), 0);
    const int otherConnection = device.receivedFor(emu::kLogin).back().connection;
    auto slow = registered(slowHandle);

    delayNextAnswer(emu::kSummaryQuery, 2000);
    std::atomic<bool> answered{false};
    std::thread busy([&] {
        DomainList replies;
        slow->request(emu::kSummaryQuery, {}, replies); // holds the session's lock ~2 s
        answered = true;
    });
    ASSERT_TRUE(device.waitForCount(emu::kSummaryQuery, 1, 5000));

    registry.heartbeatPass(); // both are due: their last keep-alive is 0
    EXPECT_FALSE(answered) << "the pass waited for the slow reply";
    const std::vector<emu::ReceivedCommand> sent = device.receivedFor(emu::kKeepAlive);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].connection, otherConnection);
    EXPECT_EQ(slow->getKeepAliveFailures(), 0u);
    busy.join();

    // Free again, the slow session is still due; the other one is not.
    clock = clock + DeviceSessionManager::kHeartbeatIntervalSeconds;
    registry.heartbeatPass();
    const std::vector<emu::ReceivedCommand> later = device.receivedFor(emu::kKeepAlive);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[1].connection, slowConnection);
    EXPECT_EQ(slow->getKeepAliveFailures(), 0u);
    EXPECT_EQ(destroyDeviceSession(slowHandle), 0);
    EXPECT_EQ(destroyDeviceSession(otherHandle), 0);
}

// The heartbeat picks its due sessions and then sends their keep-alives one after the other. A
// session that is logged out or taken out of the registry meanwhile gets none: a keep-alive
// after the logout would not be answered as the session expects and would hold up the close.
TEST_F(SessionLifecycle, SessionEndedWhileTheHeartbeatRunsGetsNoKeepAlive)
{
    auto& registry = DeviceSessionManager::instance();
    struct Case {
        const char* what;
        void (*end)(int handle, const SafePointer<SDKSession>& session);
    };
    const Case cases[] = {
        {"logged out", [](int, const SafePointer<SDKSession>& s) { EXPECT_EQ(sessionLogout(s), 0); }},
        {"taken out of the registry", [](int h, const SafePointer<SDKSession>&) {
             DeviceSessionManager::instance().removeSession(h);
         }},
        {"destroyed", [](int h, const SafePointer<SDKSession>&) { EXPECT_EQ(destroyDeviceSession(h), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device.clearReceived();
        int first = 0, second = 0;
        ASSERT_EQ(createDeviceSession(deviceInfo(), 5000, first), 0);
        ASSERT_EQ(createDeviceSession(deviceInfo(), 5000, second), 0);
        const int secondConnection = device.receivedFor(emu::kLogin).back().connection;
        auto ended = registered(second);

        // The first session's keep-alive is answered late: the pass has picked both sessions
        // and is still busy with the first when the second one ends.
        delayNextAnswer(emu::kKeepAlive, 500);
        std::thread pass([&registry] { registry.heartbeatPass(); });
        ASSERT_TRUE(device.waitForCount(emu::kKeepAlive, 1, 5000));
        c.end(second, ended);
        pass.join();

        for (const emu::ReceivedCommand& command : device.receivedFor(emu::kKeepAlive))
            EXPECT_NE(command.connection, secondConnection);
        EXPECT_EQ(device.countOf(emu::kKeepAlive), 1u);
        EXPECT_EQ(ended->getKeepAliveFailures(), 0u);
        EXPECT_EQ(destroyDeviceSession(first), 0);
        destroyDeviceSession(second);
    }
}

TEST_F(SessionLifecycle, HeartbeatThreadStartsWithTheFirstSession)
{
    DeviceSessionManager::instance().setHeartbeatThreadEnabled(true);
    int handle = 0;
    ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, handle), 0);
    EXPECT_TRUE(DeviceSessionManager::instance().isHeartbeatRunning());
    EXPECT_TRUE(device.waitForCount(emu::kKeepAlive, 1, 10000)); // its first pass sends at once

    // Let its pass finish with the reply and leave it nothing to do.
    auto session = registered(handle);
    for (int i = 0; i < 1000 && session->getLastKeepAlive() != clock.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(session->getLastKeepAlive(), clock.load());
    EXPECT_EQ(destroyDeviceSession(handle), 0);

    // Turned off, the running thread stops, so the tests after this one in the same process
    // drive every keep-alive themselves; a new session starts none.
    DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
    EXPECT_FALSE(DeviceSessionManager::instance().isHeartbeatRunning());
    ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, handle), 0);
    EXPECT_FALSE(DeviceSessionManager::instance().isHeartbeatRunning());
    EXPECT_EQ(destroyDeviceSession(handle), 0);
}

TEST_F(SessionLifecycle, SummaryQueryWithoutLogin)
{
    DeviceSummaryInfo summary;
    const size_t before = DeviceSessionManager::instance().sessionCount();
    ASSERT_EQ(querySummaryOnce(loopbackAddr(device.port()), summary, 2000, TransferFactoryMap::kStream), 0);
    EXPECT_EQ(std::string(summary.getProductModel()), "EMU-IPC-1");
    EXPECT_EQ(std::string(summary.getDeviceId()), "EMU0000001");
    EXPECT_EQ(summary.getDeviceType(), 1);
    EXPECT_EQ(device.countOf(emu::kLogin), 0u);
    EXPECT_EQ(DeviceSessionManager::instance().sessionCount(), before);
    const auto sent = device.receivedFor(emu::kSummaryQuery);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].head.sessionId, 0);

    EXPECT_EQ(querySummaryOnce(loopbackAddr(emu::unusedLoopbackPort()), summary, 2000, TransferFactoryMap::kStream),
              TransferResult::kConnectFailed);
    device.setReply(emu::kSummaryQuery, emu::ScriptedReply());
    EXPECT_EQ(querySummaryOnce(loopbackAddr(device.port()), summary, 2000, TransferFactoryMap::kStream),
              SDKResult::kNoMatchingReply);
}

TEST(EncryptUserParam, FailureLeavesTheRecordUnchanged)
{
    clearCredentialKey();
    ::unsetenv(kCredentialKeyEnvironment);
    UserParam user;
    user.setUserName("admin");
    user.setPassword("secret");
    EXPECT_FALSE(encryptUserParam(user));
    EXPECT_EQ(std::string(user.getUserName()), "admin");
    EXPECT_EQ(std::string(user.getPassword()), "secret");
    setCredentialKey(kTestKey);
    ASSERT_TRUE(encryptUserParam(user));
    std::string back;
    ASSERT_TRUE(decryptString(user.getPassword(), back));
    EXPECT_EQ(back, "secret");
    clearCredentialKey();
    EXPECT_EQ(sendKeepAlive(SafePointer<SDKSession>()), SDKResult::kNoSession);
}

} // namespace
