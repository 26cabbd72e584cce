/*
 * Checks the step between the search and the connect test: a summary of an accepted type becomes a
 * device record in the data center and is queued in the network check. Both objects are shared
 * with the test, which reads their counts after each call. A device must end up in both or in
 * neither, because one that is already held is not queued again.
 */
#include "DevicesManagement/VelmorDeviceDiscoveryListener.h"

#include <gtest/gtest.h>

#include "DevicesManagement/DeviceInfoQueue.h"
#include "DevicesManagement/DiscoveryRecordSupport.h"
#include "Technic/DebugPrint.h"

#include <string>
#include <vector>

namespace {

DeviceSummaryInfo summaryOf(const std::string& id, int type, const std::string& ip)
{
    DeviceSummaryInfo summary;
    summary.setDeviceId(id);
    summary.setDeviceType(type);
    summary.setDeviceIP(ip);
    summary.setDevicePort(30001);
    summary.setDeviceName("name-" + id);
    summary.setProductModel("model");
    return summary;
}

class DiscoveryListenerFixture : public ::testing::Test
{
protected:
    DiscoveryListenerFixture()
        : center(new DeviceDiscoveryDataCenter), check(new DeviceNetworkCheckManager),
          listener({1, 4, 5}, center, check)
    {
    }

    // Declared before the listener because its constructor takes both; members are built in this
    // order.
    SafePointer<DeviceDiscoveryDataCenter> center;
    SafePointer<DeviceNetworkCheckManager> check;
    VelmorDeviceDiscoveryListener listener;
};

TEST_F(DiscoveryListenerFixture, AcceptedTypesBecomeFoundDevicesOnce)
{
    for (int type : {1, 4, 5})
        listener.onDeviceFound(summaryOf("ID" + std::to_string(type), type, "127.0.0.2"));
    // Four calls but three devices: the repeated ID1 raises neither the center's count nor the
    // check's.
    listener.onDeviceFound(summaryOf("ID1", 1, "127.0.0.2")); // answers again: already held
    EXPECT_EQ(3u, center->getDeviceCount());
    EXPECT_EQ(3u, check->getPendingDeviceCount());

    DeviceBaseInfo held;
    ASSERT_TRUE(center->findDevice("ID4", held));
    EXPECT_EQ(4, held.getDeviceType());
    EXPECT_EQ("127.0.0.2", held.getDeviceIP());
    EXPECT_EQ(30001, held.getDevicePort());
    EXPECT_EQ("name-ID4", held.getDeviceName());
    // The protocol version and the state are not set in the summary. The product model was set to
    // "model" there but is not carried over, so it stays empty.
    EXPECT_EQ(1, held.getIPProtoVer());
    EXPECT_EQ(0, held.getState());
    EXPECT_EQ("", held.getProductModel());
}

TEST_F(DiscoveryListenerFixture, OtherTypesAndEmptyIdentifiersAreIgnored)
{
    for (int type : {0, 2, 3, 6, 7})
        listener.onDeviceFound(summaryOf("T" + std::to_string(type), type, "127.0.0.2"));
    // The data center itself would store an empty identifier, so the listener has to turn it away
    // beforehand.
    listener.onDeviceFound(summaryOf("", 1, "127.0.0.2"));
    listener.onDeviceFound(summaryOf("", 1, "127.0.0.2"));
    EXPECT_EQ(0u, center->getDeviceCount());
    EXPECT_EQ(0u, check->getPendingDeviceCount());
}

TEST_F(DiscoveryListenerFixture, DeviceRefusedByTheCheckIsOfferedAgainLater)
{
    // Fill the check to its limit of 51 waiting groups.
    for (int g = 0; g < 51; ++g)
        ASSERT_EQ(0, check->addDeviceInfo(makeDevice("G" + std::to_string(g), "10.9." + std::to_string(g) + ".1")));

    // The devices above differ in the third part of their address, g from 0 to 50, so each forms a
    // group of its own. This one would need a 52nd group and is refused.
    listener.onDeviceFound(summaryOf("LATE", 1, "127.0.0.2"));
    DeviceBaseInfo held;
    EXPECT_FALSE(center->findDevice("LATE", held)) << "a refused device must not stay untested";

    // Once the check has room, the device's next answer gets it tested.
    SafePointer<DeviceNetworkCheckManager> roomy(new DeviceNetworkCheckManager);
    // Shares the center with the first listener, so a record left over from the refusal would make
    // the device look already held and keep it from the check.
    VelmorDeviceDiscoveryListener next({1, 4, 5}, center, roomy);
    next.onDeviceFound(summaryOf("LATE", 1, "127.0.0.2"));
    EXPECT_TRUE(center->findDevice("LATE", held));
    EXPECT_EQ(1u, roomy->getPendingDeviceCount());
}

} // namespace

namespace {

// The observer below captures nothing, so it needs a list it can reach without one. The list
// outlives a test and has to be cleared before use.
std::vector<std::string>& diagnostics()
{
    static std::vector<std::string> lines;
    return lines;
}

} // namespace

TEST_F(DiscoveryListenerFixture, QueuedAndRefusedDevicesPrintNothing)
{
    // What the discovery notes goes to the levelled debug print, held back there.
    diagnostics().clear();
    // The previous observer is kept and put back after the calls, so later tests do not write into
    // this list.
    const DebugPrintObserver previous =
        setDebugPrintObserver([](int level, const char* text) { diagnostics().push_back(std::to_string(level) + " " + text); });
    testing::internal::CaptureStdout();
    DeviceInfoQueue reachable;
    reachable.addDeviceInfo(makeDevice("G0", "10.9.0.1")); // a device that answered the connect test
    for (int g = 0; g < 51; ++g)
        ASSERT_EQ(0, check->addDeviceInfo(makeDevice("G" + std::to_string(g), "10.9." + std::to_string(g) + ".1")));
    listener.onDeviceFound(summaryOf("LATE", 1, "127.0.0.2")); // refused: the check is full
    const std::string printed = testing::internal::GetCapturedStdout();
    setDebugPrintObserver(previous);
    EXPECT_EQ(printed, "");
    const std::vector<std::string>& lines = diagnostics();
    // The number in front is the level added by the observer. The queue's line comes first because
    // its device was added before the refusal.
    EXPECT_EQ(lines, (std::vector<std::string>{"2 DeviceInfoQueue::addDeviceInfo connect success 10.9.0.1\n",
                                               "2 m_pDeviceNetworkCheckManager->addDeviceInfo failed\n"}));
}
