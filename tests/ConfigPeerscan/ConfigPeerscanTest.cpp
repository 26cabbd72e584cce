/*
 * Tests the search front without a real device: its type filter, the bounded list of found
 * devices, the choice of adapters, the default login and the check of a manually entered device.
 * The outside world is replaced by tables, with adapters coming from a StaticNetInterfaces put in
 * place for one scope and session calls from lambdas in a DeviceLoginOperations. The default login
 * is kept outside the front, in a set value, an environment variable or a settings file, so the
 * test that changes the first two clears them before and after.
 */
#include "ConfigPeerscan/ConfigPeerscan.h"

#include <gtest/gtest.h>

#include <new>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ConfigPeerscan/DefaultLogin.h"
#include "DevicesManagement/DiscoveryRecordSupport.h"
#include "platform/NetInterfaces.h"

namespace {

// Filter 0 lets types 1, 4 and 5 through, filter 1 types 1 and 4, filter 2 type 5. The last row
// holds filters outside that range, which must let the tried types fail instead of falling back to
// "all".
TEST(ConfigPeerscanFilter, TypeFilterTable)
{
    const struct { int filter; int type; bool passes; } cases[] = {
        {0, 1, true}, {0, 4, true}, {0, 5, true}, {0, 2, false}, {0, 6, false},
        {1, 1, true}, {1, 4, true}, {1, 5, false},
        {2, 5, true}, {2, 1, false}, {2, 4, false},
        {3, 1, false}, {-1, 5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.passes, ConfigPeerscan::typeFilterPasses(c.filter, c.type)) << c.filter << "/" << c.type;
}

TEST(ConfigPeerscanFoundList, ListenerAppliesTheFilterAndKeepsEveryPublishedState)
{
    ConfigPeerscan front;
    front.typeFilter = 1;
    DeviceStateListener listener(&front);
    DeviceBaseInfo recorder = makeDevice("NVR", "127.0.0.2", 5);
    recorder.setState(4);
    // The listener returns 0 for a device that the filter drops as well, so only the count of the
    // list shows that it was left out.
    EXPECT_EQ(0, listener.onDeviceState(recorder));
    EXPECT_EQ(0u, front.getFoundDeviceCount());

    DeviceBaseInfo camera = makeDevice("CAM", "127.0.0.3", 4);
    camera.setState(2);
    listener.onDeviceState(camera);
    // The same camera is published a second time. The list does not merge by identifier: both
    // entries are kept in order, first state 2 and then state 4.
    camera.setState(4);
    listener.onDeviceState(camera);
    std::vector<DeviceBaseInfo> taken;
    ASSERT_TRUE(front.takeFoundDevices(taken));
    ASSERT_EQ(2u, taken.size());
    EXPECT_EQ(2, taken[0].getState());
    EXPECT_EQ(4, taken[1].getState());

    // A listener without a front has nowhere to put the device and must still answer 0.
    DeviceStateListener orphan(nullptr);
    EXPECT_EQ(0, orphan.onDeviceState(camera));
}

TEST(ConfigPeerscanFoundList, HoldsAtMost512AndSaysWhenItDropsAndWhichWait)
{
    ConfigPeerscan front;
    for (int i = 0; i < 512; ++i)
        ASSERT_TRUE(front.addFoundDevice(makeDevice("D" + std::to_string(i), "127.0.0.2")));
    // D0 to D511 fill the 512 places. The next device is refused; it does not push out the oldest
    // one, as the checks on D0 and D512 show.
    EXPECT_FALSE(front.addFoundDevice(makeDevice("D512", "127.0.0.2")));
    // The devices that wait are held, the one dropped is not.
    for (const char* id : {"D0", "D511"})
        EXPECT_TRUE(front.holdsFoundDevice(id)) << id;
    EXPECT_FALSE(front.holdsFoundDevice("D512"));

    std::vector<DeviceBaseInfo> taken;
    ASSERT_TRUE(front.takeFoundDevices(taken));
    EXPECT_EQ(512u, taken.size());
    EXPECT_EQ("D0", taken.front().getDeviceId());
    EXPECT_EQ("D511", taken.back().getDeviceId());
    EXPECT_FALSE(front.holdsFoundDevice("D0")) << "taken";
    // Taking the list empties it, so there is room again after the earlier refusal.
    EXPECT_TRUE(front.addFoundDevice(makeDevice("D513", "127.0.0.2")));
}

TEST(ConfigPeerscanFoundList, TakingAnEmptyListLeavesTheOutputAlone)
{
    ConfigPeerscan front;
    // Filled beforehand, because an empty vector could not show whether the failed take had
    // cleared it.
    std::vector<DeviceBaseInfo> out = {makeDevice("KEEP", "127.0.0.2")};
    EXPECT_FALSE(front.takeFoundDevices(out));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ("KEEP", out[0].getDeviceId());
}

// Of the four rows, wlan0 falls out for not being Ethernet and eth-b for having no IPv4 address.
// The names that remain keep the order of the table.
TEST(ConfigPeerscanAdapters, OnlyEthernetAdaptersWithAnIPv4Address)
{
    qf::platform::NetAdapter eth = qf::platform::loopbackAdapter();
    eth.name = "eth-a";
    qf::platform::NetAdapter wireless = eth;
    wireless.name = "wlan0";
    wireless.ethernet = false;
    qf::platform::NetAdapter bare = eth;
    bare.name = "eth-b";
    bare.ipv4.clear();
    qf::platform::StaticNetInterfaces table({eth, wireless, bare, qf::platform::loopbackAdapter()});
    qf::platform::ScopedNetInterfaces use(table);

    ConfigPeerscan front;
    // The old entry must vanish: the adapter list replaces the contents of the vector and does not
    // add to them.
    std::vector<std::string> names = {"stale"};
    front.getLocalAdapters(names);
    EXPECT_EQ((std::vector<std::string>{"eth-a", "lo"}), names);
}

TEST(ConfigPeerscanAdapters, NoAdapterMeansNoSearch)
{
    // An empty list and a list that cannot be read must end the same way, with -661 from
    // startSearch.
    for (bool readable : {true, false})
    {
        qf::platform::StaticNetInterfaces table({}, readable);
        qf::platform::ScopedNetInterfaces use(table);
        ConfigPeerscan front;
        std::vector<std::string> names;
        front.getLocalAdapters(names);
        EXPECT_TRUE(names.empty());
        EXPECT_EQ(-661, front.startSearch());
        // Discovery must already be idle before stop() is called. The check manager is looked at
        // only after stop(), so nothing is claimed about it in between.
        EXPECT_FALSE(front.getManager().getImpl().getDiscoveryService().isRunning());
        front.getManager().getImpl().stop();
        EXPECT_FALSE(front.getManager().getImpl().getCheckManager()->isRunning());
    }
}

TEST(ConfigPeerscanLogin, DefaultLoginIsASetting)
{
    clearDefaultLogin();
    unsetenv(kDefaultLoginEnvironment);
    {
        // No settings file beside the test program: the fields start empty.
        ConfigPeerscan front;
        EXPECT_EQ("", front.userName);
        EXPECT_EQ("", front.password);
    }
    setenv(kDefaultLoginEnvironment, "fromenv", 1);
    EXPECT_EQ("fromenv", loadDefaultLogin());
    // The environment variable still holds "fromenv" at this point, so the next front shows that a
    // set value wins over it. A front takes the login when it is constructed, which is why a new
    // one is made.
    setDefaultLogin("chosen");
    {
        ConfigPeerscan front;
        EXPECT_EQ("chosen", front.userName);
        EXPECT_EQ("chosen", front.password);
    }
    clearDefaultLogin();
    unsetenv(kDefaultLoginEnvironment);
}

TEST(ConfigPeerscanLogin, SettingsFileEntry)
{
    const std::string path = ::testing::TempDir() + "/default_login_settings.xml";
    {
        // The inner block closes the stream, which flushes the text to disk before the file is
        // read back.
        std::ofstream f(path);
        f << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure name=\"\">\n"
             "\t<Configure name=\"Configure\" LanguageType=\"1\" />\n"
             "\t<Login name=\"DefaultLogin\" Value=\"fromfile\" />\n</Configure>\n";
    }
    std::string login;
    ASSERT_TRUE(readDefaultLoginFile(path, login));
    EXPECT_EQ("fromfile", login);
    // A failed read must leave the caller's text alone, so the value is changed first to tell it
    // apart from the earlier result.
    login = "untouched";
    EXPECT_FALSE(readDefaultLoginFile(path + ".missing", login));
    EXPECT_EQ("untouched", login);
    std::remove(path.c_str());
}

TEST(ConfigPeerscanLogin, ShippedSettingsCarryTheDefaultLogin)
{
    // The default is one word of five lowercase letters.
    std::string login;
    ASSERT_TRUE(readDefaultLoginFile(QF_SHIPPED_SETTINGS, login));
    // The length is asserted before the loop, since an empty text would pass the loop without a
    // single letter being checked.
    ASSERT_EQ(5u, login.size());
    for (const char c : login)
        EXPECT_TRUE(c >= 'a' && c <= 'z') << login;
}

// checkManualDevice against session calls answered from a table; kRaises makes the call raise.
constexpr int kRaises = 1;

// One row of the table: the answers of the two session calls, the kind that was chosen and the
// result wanted. The result fields hold 0, a negative code or kRaises, which is positive and so
// cannot be mistaken for either. loginTried tells whether createSession must be reached.
struct ManualCase
{
    int summaryResult;
    int summaryType;
    int chosenType;
    int loginResult;
    int expected;
    bool loginTried;
};

class ManualDeviceCheck : public ::testing::TestWithParam<ManualCase>
{
};

// The check asks for a summary, compares its type with the chosen kind, logs in and logs out
// again. A failure at one step keeps the later ones from running, and an exception from either
// call must come back as -1 instead of leaving checkManualDevice.
TEST_P(ManualDeviceCheck, ChecksKindThenLogsIn)
{
    const ManualCase c = GetParam();
    bool loginTried = false;
    int logouts = 0;
    DeviceLoginOperations ops;
    // The lambdas capture locals by reference. front, which receives them, is declared later and
    // therefore destroyed before those locals.
    ops.querySummary = [&](const InetAddr& address, DeviceSummaryInfo& out, int timeoutMs, int kind) {
        EXPECT_EQ("127.0.0.2", address.getIP());
        EXPECT_EQ(30001, address.getPORT());
        EXPECT_EQ(5000, timeoutMs);
        EXPECT_EQ(2, kind);
        // The summary is filled before the call fails or raises, so the failing rows also prove
        // that a half-used summary does not reach the device.
        out.setDeviceId("SUMMARY-ID");
        out.setDeviceType(c.summaryType);
        out.setProductModel("MODEL-X");
        if (c.summaryResult == kRaises)
            throw std::bad_alloc();
        return c.summaryResult;
    };
    ops.createSession = [&](const DeviceInfoEx& info, int timeoutMs, int& handle) {
        loginTried = true;
        EXPECT_EQ("user", info.getUserID());
        // The device was entered without an identifier, so the login has to use the one from the
        // summary.
        EXPECT_EQ("SUMMARY-ID", info.getDeviceID());
        EXPECT_EQ(5000, timeoutMs);
        // The handle is set even when the login then fails; the checks below want no logout in
        // that case.
        handle = 3;
        if (c.loginResult == kRaises)
            throw std::bad_alloc();
        return c.loginResult;
    };
    ops.destroySession = [&](int) {
        ++logouts;
        return 0;
    };

    ConfigPeerscan front;
    front.setLoginOperations(ops);
    DeviceBaseInfo device = makeDevice("", "127.0.0.2", c.chosenType, "typed", 30001);
    device.setUserID("user");
    device.setPassword("pw");
    EXPECT_EQ(c.expected, front.checkManualDevice(device));
    EXPECT_EQ(c.loginTried, loginTried);
    if (c.expected == 0)
    {
        EXPECT_EQ("SUMMARY-ID", device.getDeviceId());
        // The type from the summary replaces the chosen one: the second row goes in with 1 and
        // comes out with 4. The typed name stays.
        EXPECT_EQ(c.summaryType, device.getDeviceType());
        EXPECT_EQ("MODEL-X", device.getProductModel());
        EXPECT_EQ(4, device.getState());
        EXPECT_EQ("typed", device.getDeviceName());
        EXPECT_EQ(1, logouts);
    }
    else
    {
        // After a failure the device must be just as it was entered, so the user can correct it
        // and try again.
        EXPECT_EQ("", device.getDeviceId());
        EXPECT_EQ(c.chosenType, device.getDeviceType());
        EXPECT_EQ(0, device.getState());
        EXPECT_EQ(0, logouts);
    }
}

// Kind 1 fits types 1 and 4, and kind 2 fits type 5. In the fourth row type 1 meets kind 2, which
// gives -16 with no login tried. Types 2 and 3 belong to neither kind, so those rows go on to the
// login and take its result.
INSTANTIATE_TEST_SUITE_P(Cases, ManualDeviceCheck,
                         ::testing::Values(ManualCase{0, 1, 1, 0, 0, true},        // camera as camera
                                           ManualCase{0, 4, 1, 0, 0, true},        // camera type 4
                                           ManualCase{0, 5, 2, 0, 0, true},        // recorder as recorder
                                           ManualCase{0, 1, 2, 0, -16, false},     // camera chosen as recorder
                                           ManualCase{0, 5, 1, 0, -16, false},     // recorder chosen as camera
                                           ManualCase{0, 2, 1, 0, 0, true},        // other kinds: login decides
                                           ManualCase{0, 3, 2, -508, -508, true},  // ... and refuses
                                           ManualCase{-213, 1, 1, 0, -213, false}, // no summary
                                           ManualCase{0, 1, 1, -210, -210, true},
                                           ManualCase{kRaises, 1, 1, 0, -1, false}, // the summary read raises
                                           ManualCase{0, 1, 1, kRaises, -1, true}));  // the login raises

} // namespace
