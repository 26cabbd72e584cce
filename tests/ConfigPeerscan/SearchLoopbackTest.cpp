// The whole search road on the loopback interface: the search front starts discovery, emulated
// devices answer the multicast search from 127.0.0.x, the reachability check tests them, the
// login probe logs in to the emulated devices, and the front's found list receives the results.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ConfigPeerscan/ConfigPeerscan.h"
#include "DevicesManagement/DiscoveryRecordSupport.h"
#include "communication/CredentialKey.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/SearchResponder.h"
#include "platform/NetInterfaces.h"

namespace {

const char* const kTestKey = "0123456789abcdefghijklmnopqrstuvwxyz";

// Model and version are derived from the identifier, so "CAM-2" gives "MODEL-CAM-2" and
// "SW-CAM-2", the texts that the tests compare with. The login matches the one that the fixture
// gives to the front.
emu::DeviceEmulatorConfig emulatedDevice(const std::string& address, const std::string& id, int type)
{
    emu::DeviceEmulatorConfig config;
    config.address = address;
    config.deviceId = id;
    config.deviceType = type;
    config.productModel = "MODEL-" + id;
    config.softwareVersion = "SW-" + id;
    config.userName = "admin";
    config.password = "admin";
    return config;
}

// Makes the search answer agree with a running emulator. Address and port are copied at the time
// of the call, so the tests call it only after the device has started.
emu::SearchAnswerDevice answerFor(const emu::DeviceEmulator& device)
{
    emu::SearchAnswerDevice answer;
    answer.address = device.address();
    answer.deviceId = device.config().deviceId;
    answer.deviceType = device.config().deviceType;
    answer.deviceName = device.config().deviceName;
    answer.devicePort = device.port();
    answer.productModel = device.config().productModel;
    return answer;
}

class SearchLoopbackFixture : public ::testing::Test
{
protected:
    // The responder and the front's manager must be given the same group address and port, or the
    // search would never reach the responder. The adapter table is in place before the front is
    // built, so the search sees only "lo".
    SearchLoopbackFixture()
        : table({qf::platform::loopbackAdapter()}), useTable(table), groupPort(freeUdpPortPair()),
          responder("234.5.6.7", groupPort)
    {
        setCredentialKey(kTestKey);
        InetAddr group;
        group.setIP("234.5.6.7");
        group.setPORT(groupPort);
        group.setIPProtoVer(1);
        front.getManager().getImpl().setSearchGroup(group);
        front.getManager().getImpl().getDiscoveryService().setReadWaitMs(50);
        front.userName = "admin";
        front.password = "admin";
        // Filter 0 accepts cameras and recorders; a test that wants another filter sets it before
        // startSearch().
        front.typeFilter = 0;
    }
    ~SearchLoopbackFixture() override
    {
        // Stopped first, while the members it works with still exist and the key is still set.
        // Clearing the key afterwards keeps it from carrying over into other tests.
        front.getManager().getImpl().stop();
        clearCredentialKey();
    }

    // Started here and not in the constructor, because a fatal gtest assertion cannot be used
    // there; a failure at this point also keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(responder.start()); }

    // Takes found devices until every identifier has reached its final state, or time runs out.
    std::map<std::string, DeviceBaseInfo> collect(const std::map<std::string, int>& finalStates, int timeoutMs = 30000)
    {
        std::map<std::string, DeviceBaseInfo> latest;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end)
        {
            std::vector<DeviceBaseInfo> taken;
            if (front.takeFoundDevices(taken))
            {
                // Entries are taken in the order they were published, so a later state overwrites
                // an earlier one: a camera seen in state 2 and then 4 ends up as 4. Identifiers
                // that nobody asked for are kept too, which lets the tests check that an unwanted
                // device did not come.
                for (const DeviceBaseInfo& device : taken)
                    latest[device.getDeviceId()] = device;
            }
            // Judged over everything gathered so far, not over the last batch, since the devices
            // may arrive in different rounds.
            bool done = true;
            for (const auto& expected : finalStates)
            {
                auto found = latest.find(expected.first);
                done = done && found != latest.end() && found->second.getState() == expected.second;
            }
            if (done)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Running out of time is not reported as a failure here; the caller gets what has arrived
        // and must assert on it.
        return latest;
    }

    // The order of these members matters. useTable keeps the address of table, and responder is
    // built with groupPort. Destruction runs the other way, so front goes first, while the adapter
    // table is still in place.
    qf::platform::StaticNetInterfaces table;
    qf::platform::ScopedNetInterfaces useTable;
    uint16_t groupPort;
    emu::SearchResponder responder;
    ConfigPeerscan front;
};

// Four answers take four roads: the camera logs in and reaches state 4, the recorder can be
// reached but refuses the login and ends in 2, the third device has nothing behind its address and
// also ends in 2, and the fourth is dropped for its type.
TEST_F(SearchLoopbackFixture, FoundDevicesArriveOnlineRefusedOrUnreachable)
{
    emu::DeviceEmulator camera(emulatedDevice("127.0.0.2", "CAM-2", 1));
    emu::DeviceEmulator recorder(emulatedDevice("127.0.0.3", "NVR-3", 5));
    ASSERT_TRUE(camera.start());
    ASSERT_TRUE(recorder.start());
    recorder.setLoginAccepted(false, -508);

    emu::SearchAnswerDevice gone;
    gone.address = "127.0.0.4";
    gone.deviceId = "GONE-4";
    gone.deviceType = 4;
    gone.devicePort = unusedTcpPort("127.0.0.4");
    emu::SearchAnswerDevice other = answerFor(camera);
    other.address = "127.0.0.5";
    other.deviceId = "DECODER-5";
    other.deviceType = 2; // not a type the search accepts
    responder.setDevices({answerFor(camera), answerFor(recorder), gone, other});

    ASSERT_EQ(0, front.startSearch());
    // A second start during a running search is refused with -11 and must not disturb the first
    // one, whose results are collected next.
    EXPECT_EQ(-11, front.startSearch());
    const std::map<std::string, DeviceBaseInfo> found = collect({{"CAM-2", 4}, {"NVR-3", 2}, {"GONE-4", 2}});

    ASSERT_EQ(1u, found.count("CAM-2"));
    const DeviceBaseInfo& cam = found.at("CAM-2");
    EXPECT_EQ(4, cam.getState());
    EXPECT_EQ("admin", cam.getUserID());
    EXPECT_EQ("MODEL-CAM-2", cam.getProductModel());
    EXPECT_EQ("SW-CAM-2", cam.getVersion().getSoftwareVer());
    EXPECT_EQ("127.0.0.2", cam.getDeviceIP());
    EXPECT_EQ(camera.port(), cam.getDevicePort());
    EXPECT_EQ(1, cam.getDeviceType());
    EXPECT_EQ("admin", camera.lastLoginUser());
    // The login probe must not leave its session open, so at least one logout has to have reached
    // the camera.
    EXPECT_GE(camera.countOf(emu::kLogout), 1u);

    ASSERT_EQ(1u, found.count("NVR-3"));
    EXPECT_EQ(2, found.at("NVR-3").getState());
    // The front was given a login, but a device that refused it must not carry it in its record.
    EXPECT_EQ("", found.at("NVR-3").getUserID());
    EXPECT_EQ("", found.at("NVR-3").getPassword());

    ASSERT_EQ(1u, found.count("GONE-4"));
    EXPECT_EQ(2, found.at("GONE-4").getState());
    // collect() keeps unexpected identifiers, so a count of zero means that the device did not
    // come up to that point.
    EXPECT_EQ(0u, found.count("DECODER-5"));
}

// Devices may answer the search to the group instead of to the searching adapter.
TEST_F(SearchLoopbackFixture, DevicesAnsweringToTheGroupAreFoundToo)
{
    emu::DeviceEmulator camera(emulatedDevice("127.0.0.2", "CAM-2", 1));
    emu::DeviceEmulator recorder(emulatedDevice("127.0.0.3", "NVR-3", 5));
    ASSERT_TRUE(camera.start());
    ASSERT_TRUE(recorder.start());
    responder.setAnswerToGroup(true);
    responder.setDevices({answerFor(camera), answerFor(recorder)});
    ASSERT_EQ(0, front.startSearch());
    // No login is refused in this test, so the recorder is expected in state 4 as well, unlike in
    // the test before.
    const std::map<std::string, DeviceBaseInfo> found = collect({{"CAM-2", 4}, {"NVR-3", 4}});
    ASSERT_EQ(1u, found.count("CAM-2"));
    EXPECT_EQ(4, found.at("CAM-2").getState());
    EXPECT_EQ("MODEL-CAM-2", found.at("CAM-2").getProductModel());
    ASSERT_EQ(1u, found.count("NVR-3"));
    EXPECT_EQ(4, found.at("NVR-3").getState());
}

TEST_F(SearchLoopbackFixture, TypeFilterKeepsOnlyTheChosenKind)
{
    emu::DeviceEmulator camera(emulatedDevice("127.0.0.2", "CAM-2", 1));
    emu::DeviceEmulator recorder(emulatedDevice("127.0.0.3", "NVR-3", 5));
    ASSERT_TRUE(camera.start());
    ASSERT_TRUE(recorder.start());
    responder.setDevices({answerFor(camera), answerFor(recorder)});
    // Filter 2 keeps type 5 only. Both devices still answer the search, so it is the filter that
    // has to hold the camera back.
    front.typeFilter = 2;
    ASSERT_EQ(0, front.startSearch());
    const std::map<std::string, DeviceBaseInfo> found = collect({{"NVR-3", 4}});
    EXPECT_EQ(1u, found.count("NVR-3"));
    // collect() returns as soon as the recorder has arrived, and the camera might still be on its
    // way. The pause and one more take give a late entry the chance to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<DeviceBaseInfo> rest;
    // The result can be ignored: with nothing waiting, rest stays empty and the loop has nothing
    // to check.
    front.takeFoundDevices(rest);
    for (const DeviceBaseInfo& device : rest)
        EXPECT_NE("CAM-2", device.getDeviceId());
    EXPECT_EQ(0u, found.count("CAM-2"));
}

TEST_F(SearchLoopbackFixture, StopAndRestartFindsTheDevicesAgain)
{
    emu::DeviceEmulator camera(emulatedDevice("127.0.0.2", "CAM-2", 1));
    ASSERT_TRUE(camera.start());
    responder.setDevices({answerFor(camera)});
    ASSERT_EQ(0, front.startSearch());
    ASSERT_EQ(1u, collect({{"CAM-2", 4}}).count("CAM-2"));

    DeviceDiscoveryManagerImpl& manager = front.getManager().getImpl();
    // stop() has to bring down the manager, the reachability check and the discovery service, and
    // close its answer sockets. Otherwise the next startSearch() could not be expected to return
    // 0, as a start during a running search gives -11.
    manager.stop();
    EXPECT_FALSE(manager.isRunning());
    EXPECT_FALSE(manager.getCheckManager()->isRunning());
    EXPECT_FALSE(manager.getDiscoveryService().isRunning());
    EXPECT_EQ(0u, manager.getDiscoveryService().getAnswerSocketCount());

    ASSERT_EQ(0, front.startSearch());
    // The camera is the same as in the first search, so having been found before must not keep it
    // from being reported again.
    const std::map<std::string, DeviceBaseInfo> again = collect({{"CAM-2", 4}});
    ASSERT_EQ(1u, again.count("CAM-2"));
    EXPECT_EQ(4, again.at("CAM-2").getState());
}

TEST_F(SearchLoopbackFixture, ManualDeviceCheckAgainstTheEmulator)
{
    emu::DeviceEmulator camera(emulatedDevice("127.0.0.2", "CAM-2", 4));
    ASSERT_TRUE(camera.start());

    DeviceBaseInfo asRecorder = makeDevice("", "127.0.0.2", 2, "typed", camera.port());
    asRecorder.setUserID("admin");
    asRecorder.setPassword("admin");
    // The emulator reports type 4, a camera, against the chosen kind 2. The check ends with -16
    // after the summary, and the next line confirms that no login reached the device.
    EXPECT_EQ(-16, front.checkManualDevice(asRecorder));
    EXPECT_EQ(0u, camera.countOf(emu::kLogin));

    // The copy can be used for the second try because a failed check leaves the device as it was
    // entered.
    DeviceBaseInfo asCamera = asRecorder;
    asCamera.setDeviceType(1);
    EXPECT_EQ(0, front.checkManualDevice(asCamera));
    EXPECT_EQ("CAM-2", asCamera.getDeviceId());
    // Kind 1 was chosen, but the record takes over the exact type 4 that the device reports.
    EXPECT_EQ(4, asCamera.getDeviceType());
    EXPECT_EQ("MODEL-CAM-2", asCamera.getProductModel());
    EXPECT_EQ(4, asCamera.getState());
    // A device that passed the manual check can join the same list that the search fills.
    EXPECT_TRUE(front.addFoundDevice(asCamera));
}

} // namespace
