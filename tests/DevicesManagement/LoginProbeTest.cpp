/*
 * Checks how the discovery manager logs in to found devices and how its start and stop behave. In
 * the first group of tests a device goes into the data centre and the check manager's queue, one
 * probe pass runs on the test's own thread with session calls from a table, and the recording
 * listener shows what was published. The second group lets the manager run its own threads on the
 * loopback interface and looks at result codes, running flags and a stop that meets a login in
 * progress. There a device must be added after the start, because the start empties the data
 * centre.
 */
#include "DevicesManagement/DeviceDiscoveryManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "DevicesManagement/DiscoveryRecordSupport.h"
#include "DevicesManagement/VelmorDeviceDiscoveryListener.h"
#include "platform/NetInterfaces.h"
#include "Technic/SystemRunningFlag.h"

namespace {

// Session calls answered from a table: the login result of each user name, and the summary
// query's result and record.
struct FakeDeviceSessions
{
    std::map<std::string, int> loginResults; // user name -> result; absent: -508
    int summaryResult = 0;
    DeviceSummaryInfo summary;
    std::vector<std::string> loginsTried;
    std::vector<int> loginTimeouts;
    int logouts = 0;
    int summaryQueries = 0;
    int summaryTimeout = 0;
    int summaryKind = 0;

    // The calls reach the fake through its address and read the table when they are called, not
    // when they are made. Assigning a fresh FakeDeviceSessions to the same object therefore resets
    // results and counters without cutting the calls off.
    DeviceLoginOperations operations()
    {
        DeviceLoginOperations ops;
        ops.createSession = [this](const DeviceInfoEx& info, int timeoutMs, int& handle) {
            loginsTried.push_back(info.getUserID() + "/" + info.getPassword());
            loginTimeouts.push_back(timeoutMs);
            auto found = loginResults.find(info.getUserID());
            // A user missing from the table is refused with -508, so a test gets a refused login
            // by adding nothing.
            const int result = found == loginResults.end() ? -508 : found->second;
            handle = result == 0 ? 7 : 0;
            return result;
        };
        ops.destroySession = [this](int) {
            ++logouts;
            return 0;
        };
        ops.querySummary = [this](const InetAddr&, DeviceSummaryInfo& out, int timeoutMs, int kind) {
            ++summaryQueries;
            summaryTimeout = timeoutMs;
            summaryKind = kind;
            // On a failure the record stays unwritten, as the caller passed it in, so a test can
            // see whether the device's own fields survive.
            if (summaryResult == 0)
                out = summary;
            return summaryResult;
        };
        return ops;
    }
};

UserParam userOf(const std::string& name, const std::string& password)
{
    UserParam user;
    user.setUserName(name);
    user.setPassword(password);
    return user;
}

class LoginProbeFixture : public ::testing::Test
{
protected:
    LoginProbeFixture() : clock(std::make_shared<ManualDiscoveryClock>()), manager(clock), listener(new RecordingStateListener)
    {
        // The raw pointer stays with the test for reading only; the test never deletes it, since a
        // SafePointer to it goes to the data centre.
        manager.getDataCenter()->addListener(SafePointer<IDeviceStateListener>(listener));
        // The values all differ, so two fields swapped on the way to the published device show up
        // in the expectations.
        sessions.summary.setManufacturerId("MID");
        sessions.summary.setManufacturerName("Maker");
        sessions.summary.setProductModel("IPC-9");
        sessions.summary.setMACAddr("AA:BB:CC:DD:EE:FF");
        sessions.summary.setSoftWareInfo("SW2");
        sessions.summary.setHardWareInfo("HW3");
    }

    // Runs one device through one pass. It has to be in both places: the pass takes its work from
    // the queue, but publishes only a device that the data centre still holds. The operations and
    // users are set first because the pass uses them at once.
    void probe(const DeviceBaseInfo& device, const std::vector<UserParam>& users)
    {
        manager.setLoginOperations(sessions.operations());
        manager.setSearchConfig({1, 4, 5}, users);
        manager.getDataCenter()->addDevice(device);
        manager.getCheckManager()->getDeviceQueue().addDeviceInfo(device);
        manager.runProbePass();
    }

    // Declared before manager, which is built from it; members are initialised in this order.
    std::shared_ptr<ManualDiscoveryClock> clock;
    DeviceDiscoveryManagerImpl manager;
    RecordingStateListener* listener;
    FakeDeviceSessions sessions;
};

TEST_F(LoginProbeFixture, AcceptedLoginPublishesOnlineWithTheSummary)
{
    sessions.loginResults["admin"] = 0;
    probe(makeDevice("CAM1", "127.0.0.2", 1), {userOf("admin", "pw")});

    ASSERT_EQ(1u, listener->states().size());
    const DeviceBaseInfo device = listener->states()[0];
    EXPECT_EQ(4, device.getState());
    EXPECT_EQ("admin", device.getUserID());
    EXPECT_EQ("pw", device.getPassword());
    EXPECT_EQ("MID", device.getManufacturerId());
    EXPECT_EQ("Maker", device.getManufacturerName());
    EXPECT_EQ("IPC-9", device.getProductModel());
    EXPECT_EQ("AA:BB:CC:DD:EE:FF", device.getMACAddress());
    EXPECT_EQ("SW2", device.getVersion().getSoftwareVer());
    EXPECT_EQ("HW3", device.getVersion().getHardwareVer());
    // Comparing whole vectors checks two things at once: there was one attempt, and it was given
    // 2000 ms.
    EXPECT_EQ(std::vector<int>{2000}, sessions.loginTimeouts);
    // The session opened for the probe is closed again, once.
    EXPECT_EQ(1, sessions.logouts);
    EXPECT_EQ(5000, sessions.summaryTimeout);
    EXPECT_EQ(2, sessions.summaryKind);
}

// The login table is empty, so "admin" gets -508. The name and password that were tried must not
// appear in the published device, and without a session there is nothing to query or to log out.
TEST_F(LoginProbeFixture, RefusedLoginPublishesState2OnceWithEmptyCredentials)
{
    probe(makeDevice("CAM1", "127.0.0.2", 4), {userOf("admin", "pw")});
    ASSERT_EQ(1u, listener->states().size());
    EXPECT_EQ(2, listener->states()[0].getState());
    EXPECT_EQ("", listener->states()[0].getUserID());
    EXPECT_EQ("", listener->states()[0].getPassword());
    EXPECT_EQ(0, sessions.summaryQueries);
    EXPECT_EQ(0, sessions.logouts);
}

TEST_F(LoginProbeFixture, ResultsByDeviceType)
{
    // The login results are chosen to expose a wrong attempt. Types 2 and 3 would be refused with
    // -508, yet come out with state 4 and a summary read, so no login decided it. Types 6 and 7
    // would be accepted with 0, yet come out with state 2 and no attempt.
    const struct { int type; int loginResult; size_t logins; int state; int summaries; } cases[] = {
        {5, 0, 1, 4, 1},       // recorder logged in
        {1, -210, 1, 2, 0},    // unreachable for the login: not usable
        {2, -508, 0, 4, 1},    // a type that needs no login
        {3, -508, 0, 4, 1},
        {6, 0, 0, 2, 0},       // refused without an attempt
        {7, 0, 0, 2, 0},
    };
    for (const auto& c : cases)
    {
        sessions = FakeDeviceSessions();
        sessions.loginResults["admin"] = c.loginResult;
        // The listener is not reset between rows, so each row counts from here; only the session
        // counters start again at zero.
        const size_t before = listener->states().size();
        const std::string id = "DEV" + std::to_string(c.type);
        probe(makeDevice(id, "127.0.0.2", c.type), {userOf("admin", "pw")});
        ASSERT_EQ(before + 1, listener->states().size()) << c.type;
        EXPECT_EQ(c.state, listener->states().back().getState()) << c.type;
        EXPECT_EQ(c.logins, sessions.loginsTried.size()) << c.type;
        EXPECT_EQ(c.summaries, sessions.summaryQueries) << c.type;
    }
}

TEST_F(LoginProbeFixture, FailedSummaryStillPublishesOnlineAndKeepsFields)
{
    sessions.loginResults["admin"] = 0;
    sessions.summaryResult = -213;
    DeviceBaseInfo device = makeDevice("CAM1", "127.0.0.2", 1);
    // A summary copied in spite of the -213 would replace this value. The state is still 4,
    // because the login alone decides it.
    device.setProductModel("kept");
    probe(device, {userOf("admin", "pw")});
    ASSERT_EQ(1u, listener->states().size());
    EXPECT_EQ(4, listener->states()[0].getState());
    EXPECT_EQ("kept", listener->states()[0].getProductModel());
}

TEST_F(LoginProbeFixture, UsersAreTriedInOrderUntilOneFits)
{
    // "first" is not in the table and gets -508, so the probe moves on to "second", whose name is
    // the one published.
    sessions.loginResults["second"] = 0;
    probe(makeDevice("CAM1", "127.0.0.2", 1), {userOf("first", "a"), userOf("second", "b")});
    EXPECT_EQ((std::vector<std::string>{"first/a", "second/b"}), sessions.loginsTried);
    ASSERT_EQ(1u, listener->states().size());
    EXPECT_EQ(4, listener->states()[0].getState());
    EXPECT_EQ("second", listener->states()[0].getUserID());
}

// A login or a summary read that raises fails that device alone: it is published as unusable
// and the probe goes on with the next device; the program keeps running.
TEST_F(LoginProbeFixture, ProbeThatRaisesFailsItsDeviceAlone)
{
    for (const bool inLogin : {true, false})
    {
        SCOPED_TRACE(inLogin ? "login raises" : "summary read raises");
        const size_t before = listener->states().size();
        sessions.loginResults["admin"] = 0;
        // Starts from the full table and replaces one call, so the other still answers normally.
        // In the second round the login succeeds and only the summary read throws: that gives
        // state 2 with empty credentials, whereas a summary read that returns an error code leaves
        // the device at state 4.
        DeviceLoginOperations ops = sessions.operations();
        if (inLogin)
            ops.createSession = [](const DeviceInfoEx&, int, int&) -> int { throw std::bad_alloc(); };
        else
            ops.querySummary = [](const InetAddr&, DeviceSummaryInfo&, int, int) -> int { throw std::bad_alloc(); };
        manager.setLoginOperations(ops);
        manager.setSearchConfig({1, 4, 5}, {userOf("admin", "pw")});
        const DeviceBaseInfo device = makeDevice("CAM1", "127.0.0.2", 1);
        manager.getDataCenter()->addDevice(device);
        manager.getCheckManager()->getDeviceQueue().addDeviceInfo(device);
        // The exception must not leave the pass, which answers 0 as if nothing had happened.
        EXPECT_EQ(0, manager.runProbePass());
        EXPECT_TRUE(getSystemRunningFlag());
        ASSERT_EQ(before + 1, listener->states().size());
        const DeviceBaseInfo published = listener->states().back();
        EXPECT_EQ(2, published.getState());
        EXPECT_EQ("", published.getUserID());
        EXPECT_EQ("", published.getPassword());
    }
}

// With no user to try, a type 1 device ends like one whose login was refused, but without an
// attempt.
TEST_F(LoginProbeFixture, NoUsersPublishesState2)
{
    probe(makeDevice("CAM1", "127.0.0.2", 1), {});
    ASSERT_EQ(1u, listener->states().size());
    EXPECT_EQ(2, listener->states()[0].getState());
    EXPECT_TRUE(sessions.loginsTried.empty());
}

TEST_F(LoginProbeFixture, DeviceNoLongerHeldIsNotPublished)
{
    sessions.loginResults["admin"] = 0;
    manager.setLoginOperations(sessions.operations());
    manager.setSearchConfig({1}, {userOf("admin", "pw")});
    // Goes into the queue only, never into the data centre, as if the device had been removed
    // while it waited. The login would succeed, so a missing publication can only come from that.
    manager.getCheckManager()->getDeviceQueue().addDeviceInfo(makeDevice("GONE", "127.0.0.2", 1));
    manager.runProbePass();
    EXPECT_TRUE(listener->states().empty());
}

TEST_F(LoginProbeFixture, EmptyQueueSleepsAndPublishesNothing)
{
    const int64_t before = clock->nowMilliseconds();
    manager.runProbePass();
    // The manual clock moves only when the pass sleeps, so the difference is exactly the time
    // slept, 520 ms, however long the test really takes.
    EXPECT_EQ(520, clock->nowMilliseconds() - before);
    EXPECT_TRUE(listener->states().empty());
}

} // namespace

namespace {

// The manager with its three threads on the loopback interface, with session calls of the test.
class DiscoveryManagerFixture : public ::testing::Test
{
protected:
    DiscoveryManagerFixture() : table({qf::platform::loopbackAdapter()}), useTable(table)
    {
        InetAddr group;
        group.setIP("234.5.6.7");
        group.setPORT(freeUdpPortPair());
        group.setIPProtoVer(1);
        manager.setSearchGroup(group);
        manager.getDiscoveryService().setAdapterNames({"lo"});
        manager.getDiscoveryService().setReadWaitMs(50);
        manager.setSearchConfig({1, 4, 5}, {userOf("admin", "pw")});
    }

    // The order matters: useTable is built from table, and both come before manager, so they are
    // destroyed after it.
    qf::platform::StaticNetInterfaces table;
    qf::platform::ScopedNetInterfaces useTable;
    DeviceDiscoveryManagerImpl manager;
};

TEST_F(DiscoveryManagerFixture, StartTwiceAnswers11AndStopEndsEveryThread)
{
    ASSERT_EQ(0, manager.start());
    EXPECT_EQ(-11, manager.start());
    EXPECT_TRUE(manager.isRunning());
    EXPECT_TRUE(manager.getCheckManager()->isRunning());
    EXPECT_TRUE(manager.getDiscoveryService().isRunning());
    manager.stop();
    EXPECT_FALSE(manager.isRunning());
    EXPECT_FALSE(manager.getCheckManager()->isRunning());
    EXPECT_FALSE(manager.getDiscoveryService().isRunning());
    // A stop leaves the manager fit for another start.
    ASSERT_EQ(0, manager.start());
    manager.stop();
}

TEST_F(DiscoveryManagerFixture, StartEmptiesTheDataCenter)
{
    manager.getDataCenter()->addDevice(makeDevice("OLD", "127.0.0.2"));
    ASSERT_EQ(0, manager.start());
    EXPECT_EQ(0u, manager.getDataCenter()->getDeviceCount());
    manager.stop();
}

// A start whose search service fails stops the check it started before answering the service's
// code; the next start with a usable service runs as usual.
TEST_F(DiscoveryManagerFixture, FailedSearchStartStopsTheCheckItStarted)
{
    // Without an adapter name the search service cannot start and answers -661, which the manager
    // passes on.
    manager.getDiscoveryService().setAdapterNames({});
    EXPECT_EQ(-661, manager.start());
    EXPECT_FALSE(manager.isRunning());
    EXPECT_FALSE(manager.getCheckManager()->isRunning());
    EXPECT_FALSE(manager.getDiscoveryService().isRunning());
    EXPECT_EQ(0u, manager.getDiscoveryService().getSearchSocketCount());

    manager.getDiscoveryService().setAdapterNames({"lo"});
    ASSERT_EQ(0, manager.start());
    EXPECT_TRUE(manager.getCheckManager()->isRunning());
    EXPECT_TRUE(manager.getDiscoveryService().isRunning());
    manager.stop();
}

// A search service already at work answers -11: the start stops its own check and leaves the
// service, which it did not start, running; a check that already ran before the start stays.
TEST_F(DiscoveryManagerFixture, SearchAlreadyRunningAnswers11AndLeavesWhatTheStartDidNotBegin)
{
    DeviceDiscoveryServiceImpl& service = manager.getDiscoveryService();
    // The service is started here without the manager, so the test itself gives it the listener
    // and the group address.
    service.setDiscoveryListener(SafePointer<IDeviceDiscoveryListener>(new VelmorDeviceDiscoveryListener(
        {1}, manager.getDataCenter(), manager.getCheckManager())));
    InetAddr group;
    group.setIP("234.5.6.7");
    group.setPORT(freeUdpPortPair());
    group.setIPProtoVer(1);
    service.setGroupAddress(group);
    ASSERT_EQ(0, service.start());

    EXPECT_EQ(-11, manager.start());
    EXPECT_FALSE(manager.isRunning());
    EXPECT_FALSE(manager.getCheckManager()->isRunning());
    EXPECT_TRUE(service.isRunning());

    // This time the check is started by the test. It needs its data centre first, as its start
    // answers -9 without one.
    manager.getCheckManager()->setDataCenter(manager.getDataCenter());
    ASSERT_EQ(0, manager.getCheckManager()->start());
    EXPECT_EQ(-11, manager.start());
    EXPECT_TRUE(manager.getCheckManager()->isRunning());
    // The manager is not running itself, yet its stop ends both parts, including those that it did
    // not start.
    manager.stop();
    EXPECT_FALSE(manager.getCheckManager()->isRunning());
    EXPECT_FALSE(service.isRunning());
}

TEST_F(DiscoveryManagerFixture, StopWaitsForTheLoginInProgressAndAStartMeanwhileIsToldToTryLater)
{
    // gate guards inLogin and release. The fake login sets the first and then waits for the
    // second, so the test decides how long the login lasts.
    std::mutex gate;
    std::condition_variable changed;
    bool inLogin = false;
    bool release = false;
    DeviceLoginOperations ops;
    ops.createSession = [&](const DeviceInfoEx&, int, int& handle) {
        std::unique_lock<std::mutex> lock(gate);
        inLogin = true;
        changed.notify_all();
        // The wait gives up gate while it blocks; otherwise the test could neither read inLogin
        // nor set release.
        changed.wait(lock, [&] { return release; });
        handle = 1;
        return 0;
    };
    ops.destroySession = [](int) { return 0; };
    ops.querySummary = [](const InetAddr&, DeviceSummaryInfo&, int, int) { return -213; };
    manager.setLoginOperations(ops);
    RecordingStateListener* listener = new RecordingStateListener;
    manager.getDataCenter()->addListener(SafePointer<IDeviceStateListener>(listener));

    ASSERT_EQ(0, manager.start());
    // Added after the start, which empties the data centre; a device added earlier would no longer
    // be held and its result would not be published.
    manager.getDataCenter()->addDevice(makeDevice("CAM1", "127.0.0.2", 1));
    manager.getCheckManager()->getDeviceQueue().addDeviceInfo(makeDevice("CAM1", "127.0.0.2", 1));
    {
        std::unique_lock<std::mutex> lock(gate);
        // Only once the login is under way does the stop begin, so the two are sure to overlap.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return inLogin; }));
    }
    std::atomic<bool> stopped{false};
    // The stop blocks until the login returns, and the login returns only when this test releases
    // it, so the stop needs a thread of its own.
    std::thread stopper([&] {
        manager.stop();
        stopped = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(stopped.load());
    // A start meanwhile (the next search, from another thread) does not run into the stop: it
    // answers -11 at once, as for a discovery that still runs, and leaves the stop alone.
    EXPECT_EQ(-11, manager.start());
    {
        std::lock_guard<std::mutex> lock(gate);
        // Set under gate, so the change cannot fall between the login's check of release and its
        // wait, where the notification would be lost.
        release = true;
    }
    changed.notify_all();
    stopper.join();
    EXPECT_TRUE(stopped.load());
    // The pass that was under way finished and published.
    ASSERT_EQ(1u, listener->states().size());
    // The summary read answered -213, but the accepted login is enough for state 4.
    EXPECT_EQ(4, listener->states()[0].getState());
    EXPECT_FALSE(manager.isRunning());
    EXPECT_FALSE(manager.getDiscoveryService().isRunning());
    // Once the stop has ended, a start works and its discovery runs whole.
    ASSERT_EQ(0, manager.start());
    EXPECT_TRUE(manager.isRunning());
    EXPECT_TRUE(manager.getCheckManager()->isRunning());
    EXPECT_TRUE(manager.getDiscoveryService().isRunning());
    EXPECT_EQ(1u, manager.getDiscoveryService().getSearchSocketCount());
    manager.stop();
}

// A device whose port takes no connection holds the probe's login for its connection time-out;
// a stop meanwhile waits for it no longer and publishes nothing of it.
TEST_F(DiscoveryManagerFixture, AStopCutsTheLoginInProgressAndPublishesNothingOfIt)
{
    UntakenPort port("127.0.0.2");
    // UntakenPort answers 0 when its set-up failed; the connection would then not be held and the
    // test would prove nothing.
    ASSERT_NE(0, port.port());
    RecordingStateListener* listener = new RecordingStateListener;
    manager.getDataCenter()->addListener(SafePointer<IDeviceStateListener>(listener));
    ASSERT_EQ(0, manager.start());
    // No session calls are set in this test, so the login is the manager's own and really connects
    // to this port.
    const DeviceBaseInfo device = makeDevice("CAM1", "127.0.0.2", 1, "", port.port());
    manager.getDataCenter()->addDevice(device);
    manager.getCheckManager()->getDeviceQueue().addDeviceInfo(device);
    // Waits up to 6000 times 5 ms, that is 30 s, for the queue to run empty, which shows that the
    // probe has taken the device.
    for (int i = 0; i < 6000 && manager.getCheckManager()->getDeviceQueue().size() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(0u, manager.getCheckManager()->getDeviceQueue().size()) << "the probe did not take the device";
    // An empty queue shows only that the device was taken; the pause lets the login reach its
    // connection before the stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const auto stopAt = std::chrono::steady_clock::now();
    manager.stop();
    const auto took = std::chrono::steady_clock::now() - stopAt;
    // Waiting for it would cost the connection's 3 s and publish the device as unusable.
    EXPECT_LT(took, std::chrono::seconds(2))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_FALSE(manager.isRunning());
    // A login that had run to its time-out would have left one device with state 2 here.
    EXPECT_TRUE(listener->states().empty());
}

} // namespace
