/*
 * Checks the store of discovered devices, which keeps one record per identifier and tells its
 * listeners when a record is updated. addDevice never overwrites, so changing a held record goes
 * through updateDevice, which in turn never adds one.
 */
#include "DevicesManagement/DeviceDiscoveryDataCenter.h"

#include <gtest/gtest.h>

#include <vector>

#include "DevicesManagement/DiscoveryRecordSupport.h"

namespace {

TEST(DeviceDiscoveryDataCenter, HoldsOneRecordPerIdentifier)
{
    DeviceDiscoveryDataCenter center;
    // 1 means the record was added, 2 that the identifier is already held; the first record then
    // stays, as the name "first" below shows.
    EXPECT_EQ(1, center.addDevice(makeDevice("ID1", "127.0.0.2", 1, "first")));
    EXPECT_EQ(2, center.addDevice(makeDevice("ID1", "127.0.0.9", 1, "second")));
    EXPECT_EQ(1, center.addDevice(makeDevice("id1", "127.0.0.3"))); // case counts

    DeviceBaseInfo held;
    ASSERT_TRUE(center.findDevice("ID1", held));
    EXPECT_EQ("first", held.getDeviceName());
    EXPECT_EQ(2u, center.getDeviceCount());
}

TEST(DeviceDiscoveryDataCenter, EmptyIdentifierIsNeverFound)
{
    DeviceDiscoveryDataCenter center;
    EXPECT_EQ(1, center.addDevice(makeDevice("", "127.0.0.2")));
    // The empty identifier is stored and recognised as a duplicate like any other, yet findDevice
    // refuses it.
    EXPECT_EQ(2, center.addDevice(makeDevice("", "127.0.0.3")));
    DeviceBaseInfo held;
    EXPECT_FALSE(center.findDevice("", held));
}

TEST(DeviceDiscoveryDataCenter, UpdateReplacesTheRecordAndTellsEachListenerOnce)
{
    DeviceDiscoveryDataCenter center;
    RecordingStateListener* raw = new RecordingStateListener;
    SafePointer<IDeviceStateListener> listener(raw);
    center.addListener(listener);
    // Adding the same listener again must not double its notifications: the single update below
    // has to give exactly one state.
    center.addListener(listener);

    center.addDevice(makeDevice("ID1", "127.0.0.2"));
    DeviceBaseInfo online = makeDevice("ID1", "127.0.0.2", 1, "cam");
    online.setState(4);
    EXPECT_TRUE(center.updateDevice(online));

    ASSERT_EQ(1u, raw->states().size());
    EXPECT_EQ(4, raw->states()[0].getState());
    DeviceBaseInfo held;
    ASSERT_TRUE(center.findDevice("ID1", held));
    EXPECT_EQ(4, held.getState());
    EXPECT_EQ("cam", held.getDeviceName());
}

TEST(DeviceDiscoveryDataCenter, UpdateOfAnUnknownOrClearedDeviceTellsNobody)
{
    DeviceDiscoveryDataCenter center;
    RecordingStateListener* raw = new RecordingStateListener;
    center.addListener(SafePointer<IDeviceStateListener>(raw));
    center.addDevice(makeDevice("ID1", "127.0.0.2"));
    center.clearDevices();
    // An update does not bring back a record that was cleared; it returns false and the listener
    // stays silent.
    EXPECT_FALSE(center.updateDevice(makeDevice("ID1", "127.0.0.2")));
    EXPECT_TRUE(raw->states().empty());
}

TEST(DeviceDiscoveryDataCenter, UpdateWithoutListenersStillReplaces)
{
    DeviceDiscoveryDataCenter center;
    center.addDevice(makeDevice("ID1", "127.0.0.2"));
    center.clearListeners();
    DeviceBaseInfo changed = makeDevice("ID1", "127.0.0.2");
    changed.setState(2);
    // The result tells whether a record was replaced, not whether anyone was notified.
    EXPECT_TRUE(center.updateDevice(changed));
    DeviceBaseInfo held;
    ASSERT_TRUE(center.findDevice("ID1", held));
    EXPECT_EQ(2, held.getState());
}

TEST(DeviceDiscoveryDataCenter, RemovedDeviceCanBeAddedAgain)
{
    DeviceDiscoveryDataCenter center;
    center.addDevice(makeDevice("ID1", "127.0.0.2"));
    EXPECT_TRUE(center.removeDevice("ID1"));
    // The second removal finds nothing. The add that follows returns 1 and not 2, so no trace of
    // the identifier is left.
    EXPECT_FALSE(center.removeDevice("ID1"));
    EXPECT_EQ(1, center.addDevice(makeDevice("ID1", "127.0.0.2")));
}

} // namespace
