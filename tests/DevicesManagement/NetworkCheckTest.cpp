#include "DevicesManagement/DeviceNetworkCheckManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevicesManagement/DiscoveryRecordSupport.h"

namespace {

// A check manager on a hand-moved clock with a data centre and a recording listener; passes
// are driven by the test, not by the check thread.
class NetworkCheckFixture : public ::testing::Test
{
protected:
    NetworkCheckFixture()
        : clock(std::make_shared<ManualDiscoveryClock>()), check(clock), center(new DeviceDiscoveryDataCenter),
          listener(new RecordingStateListener)
    {
        check.setDataCenter(center);
        center->addListener(SafePointer<IDeviceStateListener>(listener));
    }

    // Registers the device with the data centre (as the search does) and hands it to the check.
    void found(const DeviceBaseInfo& device)
    {
        center->addDevice(device);
        ASSERT_EQ(0, check.addDeviceInfo(device));
    }

    // Passes until the work list is empty again after a gathering (at most `passes`).
    void runUntilSettled(int passes = 40)
    {
        for (int i = 0; i < passes; ++i)
        {
            check.runCheckPass();
            if (check.getWorkListSize() == 0 && check.getPendingDeviceCount() == 0)
                return;
        }
    }

    std::vector<std::string> queuedIds()
    {
        std::vector<std::string> ids;
        DeviceBaseInfo device;
        while (check.getDeviceQueue().popDeviceInfo(device))
            ids.push_back(device.getDeviceId() + ":" + std::to_string(device.getDevicePort()));
        return ids;
    }

    std::shared_ptr<ManualDiscoveryClock> clock;
    DeviceNetworkCheckManager check;
    SafePointer<DeviceDiscoveryDataCenter> center;
    RecordingStateListener* listener;
};

TEST(DeviceNetworkCheckManagerLimits, GroupKeyIsTheAddressUpToItsLastDot)
{
    const struct { const char* ip; const char* key; } cases[] = {
        {"192.168.1.10", "192.168.1"}, {"10.0.0.1", "10.0.0"}, {"nodots", "nodots"}, {"", ""}, {"a.", "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.key, DeviceNetworkCheckManager::groupKeyOf(c.ip)) << c.ip;
}

TEST(DeviceNetworkCheckManagerLimits, AtMost51GroupsAnd255DevicesAGroup)
{
    DeviceNetworkCheckManager check;
    for (int g = 0; g < 51; ++g)
        ASSERT_EQ(0, check.addDeviceInfo(makeDevice("G" + std::to_string(g), "10.0." + std::to_string(g) + ".1")));
    EXPECT_EQ(-13, check.addDeviceInfo(makeDevice("G51", "10.0.51.1")));
    // While 51 groups wait, a device of a waiting group is refused too.
    EXPECT_EQ(-13, check.addDeviceInfo(makeDevice("G0b", "10.0.0.2")));

    DeviceNetworkCheckManager single;
    for (int d = 0; d < 255; ++d)
        ASSERT_EQ(0, single.addDeviceInfo(makeDevice("D" + std::to_string(d), "10.1.1." + std::to_string(d))));
    EXPECT_EQ(-13, single.addDeviceInfo(makeDevice("D255", "10.1.1.255")));
    EXPECT_EQ(255u, single.getPendingDeviceCount());
}

TEST(DeviceNetworkCheckManagerLimits, StartNeedsADataCenter)
{
    DeviceNetworkCheckManager check;
    EXPECT_EQ(-9, check.start());
    EXPECT_FALSE(check.isRunning());
}

TEST_F(NetworkCheckFixture, ReachableDeviceIsQueuedOnceAndNotPublished)
{
    TcpListener device("127.0.0.2");
    found(makeDevice("CAM1", "127.0.0.2", 1, "", device.port()));
    runUntilSettled();
    EXPECT_EQ(std::vector<std::string>{"CAM1:" + std::to_string(device.port())}, queuedIds());
    EXPECT_TRUE(listener->states().empty());
}

TEST_F(NetworkCheckFixture, UnreachableDeviceIsPublishedWithState2AfterTwoFailedTests)
{
    DeviceBaseInfo pending = makeDevice("CAM1", "127.0.0.2", 1, "", unusedTcpPort("127.0.0.2"));
    pending.setUserID("user");
    pending.setPassword("word");
    found(pending);

    // One pass: the batch test fails, then the device is tested alone and published.
    check.runCheckPass();
    EXPECT_EQ(0u, check.getWorkListSize());
    runUntilSettled();

    ASSERT_EQ(1u, listener->states().size());
    const DeviceBaseInfo published = listener->states()[0];
    EXPECT_EQ("CAM1", published.getDeviceId());
    EXPECT_EQ(2, published.getState());
    EXPECT_EQ("user", published.getUserID());
    EXPECT_EQ("word", published.getPassword());
    EXPECT_TRUE(queuedIds().empty());
}

TEST_F(NetworkCheckFixture, TwoDevicesOnOneAddressWithDifferentPortsAreTwoDevices)
{
    TcpListener open("127.0.0.3");
    const uint16_t closed = unusedTcpPort("127.0.0.3");
    found(makeDevice("NVR", "127.0.0.3", 5, "", closed));
    found(makeDevice("CAM", "127.0.0.3", 1, "", open.port()));
    runUntilSettled();

    // The reachable port belongs to the second device: it is queued, the first is published.
    EXPECT_EQ(std::vector<std::string>{"CAM:" + std::to_string(open.port())}, queuedIds());
    ASSERT_EQ(1u, listener->states().size());
    EXPECT_EQ("NVR", listener->states()[0].getDeviceId());
}

TEST_F(NetworkCheckFixture, EachReachableAddressClaimsOneDevice)
{
    // Two identifiers behind the same address and port: both reachable, both queued once.
    TcpListener open("127.0.0.4");
    found(makeDevice("A", "127.0.0.4", 1, "", open.port()));
    found(makeDevice("B", "127.0.0.4", 1, "", open.port()));
    runUntilSettled();
    const std::vector<std::string> ids = queuedIds();
    ASSERT_EQ(2u, ids.size());
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_TRUE(listener->states().empty());
}

TEST_F(NetworkCheckFixture, GatheringTakesWholeGroupsUntilTwoDevicesAndWaitsTwoSeconds)
{
    TcpListener a("127.0.0.5");
    TcpListener b("127.0.0.6");
    // Three groups of one: the first gathering takes the two smallest keys.
    found(makeDevice("X", "127.0.0.5", 1, "", a.port()));
    found(makeDevice("Y", "127.0.1.5", 1, "", unusedTcpPort("127.0.0.1")));
    found(makeDevice("Z", "127.0.0.6", 1, "", b.port()));
    // Groups "127.0.0" (X, Z) and then "127.0.1" (Y): the first group already has 2.
    clock->setAdvanceOnSleep(false);
    check.runCheckPass();
    EXPECT_EQ(1u, check.getPendingDeviceCount());
    EXPECT_EQ(2u, queuedIds().size());

    // No new gathering until two seconds have passed since the last one.
    check.runCheckPass();
    EXPECT_EQ(1u, check.getPendingDeviceCount());
    clock->advance(2000);
    check.runCheckPass();
    EXPECT_EQ(0u, check.getPendingDeviceCount());
}

TEST_F(NetworkCheckFixture, SingleDeviceGroupIsGatheredWithTheNextGroup)
{
    found(makeDevice("ONE", "127.0.1.1", 1, "", unusedTcpPort("127.0.0.1")));
    found(makeDevice("TWO", "127.0.2.1", 1, "", unusedTcpPort("127.0.0.1")));
    clock->setAdvanceOnSleep(false);
    check.runCheckPass();
    EXPECT_EQ(0u, check.getPendingDeviceCount());
    // Both failed the batch; one of them was tested alone in the same pass.
    EXPECT_EQ(1u, check.getWorkListSize());
}

TEST_F(NetworkCheckFixture, DeviceNoLongerHeldIsDroppedSilently)
{
    found(makeDevice("GONE", "127.0.0.2", 1, "", unusedTcpPort("127.0.0.2")));
    center->clearDevices();
    runUntilSettled();
    EXPECT_TRUE(listener->states().empty());
    EXPECT_EQ(0u, check.getWorkListSize());
}

TEST_F(NetworkCheckFixture, ThreadRunsPassesAndPendingDevicesSurviveAStop)
{
    TcpListener device("127.0.0.2");
    ASSERT_EQ(0, check.start());
    EXPECT_EQ(0, check.start()); // already running: still 0
    found(makeDevice("CAM1", "127.0.0.2", 1, "", device.port()));
    for (int i = 0; i < 6000 && check.getDeviceQueue().size() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(1u, check.getDeviceQueue().size());
    check.stop();
    EXPECT_FALSE(check.isRunning());

    found(makeDevice("CAM2", "127.0.0.2", 1, "", device.port()));
    EXPECT_EQ(1u, check.getPendingDeviceCount());
    ASSERT_EQ(0, check.start());
    for (int i = 0; i < 6000 && check.getDeviceQueue().size() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(2u, check.getDeviceQueue().size());
    check.stop();
}

// Devices that take no connection hold each test of the check for its time-out (four batches,
// then each device alone); a stop meanwhile waits for none of them, publishes none of them and
// leaves them all to the next start.
TEST_F(NetworkCheckFixture, AStopWaitsForNoDeviceAndPublishesNone)
{
    std::vector<std::unique_ptr<UntakenPort>> ports;
    for (int i = 0; i < 64; ++i) {
        const std::string ip = "127.0.0." + std::to_string(100 + i);
        ports.emplace_back(new UntakenPort(ip));
        ASSERT_NE(0, ports.back()->port()) << ip;
        found(makeDevice("D" + std::to_string(i), ip, 1, "", ports.back()->port()));
    }
    ASSERT_EQ(0, check.start());
    // The gathering comes after twenty passes of the hand-moved clock, a few milliseconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto stopAt = std::chrono::steady_clock::now();
    check.stop();
    const auto took = std::chrono::steady_clock::now() - stopAt;
    // Waiting for them would cost 500 ms a batch; nothing published tells it apart too.
    EXPECT_LT(took, std::chrono::seconds(2))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_TRUE(listener->states().empty());
    EXPECT_EQ(64u, check.getWorkListSize() + check.getPendingDeviceCount());
    EXPECT_TRUE(queuedIds().empty());
}

} // namespace
