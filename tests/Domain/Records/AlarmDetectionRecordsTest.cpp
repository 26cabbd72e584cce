// Alarm detection and event records: table rows, deep copies of a detection event, the
// one-byte statuses, and the two motion events that name different settings alike.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/DeviceWorkState.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <type_traits>

using factory_rows::row;

// The lambdas tie each event to the settings record it must contain: MotionDetectionEvent to 193,
// MotionDetectionEventV2 to 194 and OcclusionDetectionEvent to 210. As the two motion events share
// a getter name, the inner number is what tells their settings apart at run time.
TEST(AlarmDetectionRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<AlarmIOEvent>(12, "AlarmIOEvent"),
        row<MotionDetectionEvent>(190, "MotionDetectionEvent",
                                  [](const MotionDetectionEvent& r) { return r.getMotionDetectionParam().getDomainType() == 193; }),
        row<MotionDetectionEventV2>(191, "MotionDetectionEventV2",
                                    [](const MotionDetectionEventV2& r) { return r.getMotionDetectionParam().getDomainType() == 194; }),
        row<OcclusionDetectionEvent>(209, "OcclusionDetectionEvent",
                                     [](const OcclusionDetectionEvent& r) { return r.getOcclusionDetectionParam().getDomainType() == 210; }),
        row<VideoLoseDetectionEvent>(379, "VideoLoseDetectionEvent"),
        row<CameraMaskEvent>(64, "CameraMaskEvent"),
        row<MotionDetectionParam>(193, "MotionDetectionParam"),
        row<OcclusionDetectionParam>(210, "OcclusionDetectionParam"),
        row<DetectionArea>(95, "DetectionArea"),
        row<MotionDetectionAbilityConfigure>(189, "MotionDetectionAbilityConfigure"),
        row<PIRAlarmAbility>(220, "PIRAlarmAbility"),
        row<DiskAlarmParam>(123, "DiskAlarmParam"),
        row<DiskAlarmParamV2>(124, "DiskAlarmParamV2"),
        row<NetworkAlarmParam>(201, "NetworkAlarmParam"),
        row<AlarmInDevice>(5, "AlarmInDevice"),
        row<AlarmInDeviceInfo>(6, "AlarmInDeviceInfo"),
        row<AlarmOutDevice>(16, "AlarmOutDevice"),
        row<AlarmOutDeviceInfo>(17, "AlarmOutDeviceInfo"),
        row<AlarmInStatistic>(11, "AlarmInStatistic"),
        row<AlarmOutStatistic>(18, "AlarmOutStatistic"),
        row<AlarmInId>(1105, "AlarmInId"),
        row<AlarmParam>(20, "AlarmParam"),
        row<AlarmType>(27, "AlarmType"),
        row<AlarmExType>(4, "AlarmExType"),
        row<AlarmEvent>(3, "AlarmEvent"),
        row<AlarmData>(2, "AlarmData"),
    });
}

// Follows nested data through one copy: areas inside the settings, settings inside the event, and
// a list of record actions beside them. The copy is then changed to show that the original event
// does not follow.
TEST(AlarmDetectionRecords, MotionEventCopiesItsSettingsWhole)
{
    DetectionArea rect;
    rect.setTopX(10);
    rect.setHigh(40);
    MotionDetectionParam settings;
    settings.setSensitivity(3);
    // One rectangle is entered twice. Equal entries must stay two entries, and the second is the
    // one read back below.
    settings.setDetectionAreaList({rect, rect});
    MotionDetectionEvent event;
    event.setMotionDetectionParam(settings);
    AlarmRecordAction record;
    record.setCameraId(2);
    event.setAlarmRecordActionList({record});

    // Not const, because the copy receives other settings further down.
    MotionDetectionEvent copy(event);
    EXPECT_EQ(copy.getDomainType(), 190);
    // Guards the index 1 on the next line; with fewer than two areas the test stops here.
    ASSERT_EQ(copy.getMotionDetectionParam().getDetectionAreaList().size(), 2u);
    EXPECT_EQ(copy.getMotionDetectionParam().getDetectionAreaList()[1].getHigh(), 40);
    EXPECT_EQ(copy.getAlarmRecordActionList()[0].getDomainType(), 23);

    // The local settings lose their areas and are put into the copy. The event must still hold two
    // areas, which fails if it shared its settings with either the local record or the copy.
    settings.setDetectionAreaList({});
    copy.setMotionDetectionParam(settings);
    EXPECT_EQ(event.getMotionDetectionParam().getDetectionAreaList().size(), 2u);
    EXPECT_EQ(event.getMotionDetectionParam().getSensitivity(), 3);
}

// Mostly compile-time checks on return types, so changing a field's type breaks the build here
// before any value is compared. The rest checks byte wrapping and a list nested in a list.
TEST(AlarmDetectionRecords, FieldKinds)
{
    // The temporary inside decltype is never constructed; it only gives the getter something to be
    // called on.
    static_assert(std::is_same<decltype(AlarmInStatistic().getAlarmInStatus()), uint8_t>::value, "one byte");
    static_assert(std::is_same<decltype(AlarmOutStatistic().getAlarmOutStatus()), uint8_t>::value, "one byte");
    AlarmInStatistic in;
    // The cast reduces 300 to one byte before the setter sees it: 300 - 256 = 44. Unsigned
    // conversion wraps this way by definition, so the expected value is the same on every
    // platform.
    in.setAlarmInStatus(static_cast<uint8_t>(300));
    EXPECT_EQ(in.getAlarmInStatus(), 44);

    static_assert(std::is_same<decltype(AlarmData().getAlarmFlag()), int32_t>::value, "a number, not a flag");
    static_assert(std::is_same<decltype(AlarmOutDevice().getAlarmOutFrequency()), float>::value, "a frequency");

    // Two events name different settings alike.
    static_assert(std::is_same<decltype(MotionDetectionEvent().getMotionDetectionParam()), const MotionDetectionParam&>::value, "");
    // Same getter name as in the check above, different result type. Code moved from one event to
    // the other must change the type it binds to.
    static_assert(std::is_same<decltype(MotionDetectionEventV2().getMotionDetectionParam()), const MotionDetectionParamV2&>::value, "");
    // The camera mask event's lists carry no "List" in their names.
    static_assert(std::is_same<decltype(CameraMaskEvent().getAlarmOverlayAction()), const std::vector<AlarmOverlayAction>&>::value, "");

    // Builds two levels: a linkage entry inside an event, and the event inside the network
    // settings. Copying the outermost record has to carry both along.
    NetworkAlarmEvent networkEvent;
    // The braces make a list with a single new AlarmLinkageParam; only its presence is counted at
    // the end.
    networkEvent.setAlarmLinkageParamList({AlarmLinkageParam()});
    NetworkAlarmParam network;
    network.setNetworkAlarmEventList({networkEvent});
    const NetworkAlarmParam copy(network);
    ASSERT_EQ(copy.getNetworkAlarmEventList().size(), 1u);
    // The source kind 5 is never set in this test. It is what a new NetworkAlarmEvent's source
    // starts with, and it must survive being stored in the list and copied with it.
    EXPECT_EQ(copy.getNetworkAlarmEventList()[0].getNetworkAlarmSourceParam().getSourceType(), 5);
    EXPECT_EQ(copy.getNetworkAlarmEventList()[0].getAlarmLinkageParamList().size(), 1u);
}
