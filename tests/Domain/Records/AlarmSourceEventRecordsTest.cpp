// Alarm source and event records: table rows, the source kind a new record of each
// subclass holds, events holding their own source, assignment of a source with its
// schedule and motion grid, and deep copies of events.

#include "Domain/Records/AlarmSourceEventRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <memory>
#include <vector>

using factory_rows::row;

namespace {

// Builds a schedule whose entries can be told apart by their values. Entry i has week day i, start
// 100 * i and end 100 * i + 59, so entry 2 runs from 200 to 259. Zero or fewer entries give an
// empty schedule. Since the week day is simply the index, keep the count small; the tests here use
// 2 and 3.
ScheduleTimeParam alarmSourceSchedule(int entries)
{
    std::vector<ScheduleTime> times;
    for (int i = 0; i < entries; ++i) {
        ScheduleTime time;
        time.setWeekDay(i);
        time.setStartTime(100 * i);
        time.setEndTime(100 * i + 59);
        times.push_back(time);
    }
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList(times);
    return schedule;
}

} // namespace

// Checks the kind twice: on the source record itself and on the source inside its event. An input
// source starts at 1 and an IOAlarmEvent must contain one with 1; motion is 2, disk 3 and network
// 5. VideoLostAlarmParam and NVRIntelligenceAlarm keep the base's 0, so their events are checked
// by the source's number instead.
TEST(AlarmSourceEventRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<AlarmSourceParam>(5054, "AlarmSourceParam", [](const AlarmSourceParam& r) { return r.getSourceType() == 0; }),
        row<IOAlarmInSourceParam>(5055, "IOAlarmInSourceParam", [](const IOAlarmInSourceParam& r) { return r.getSourceType() == 1; }),
        row<MotionDetectSourceParam>(5056, "MotionDetectSourceParam",
                                     [](const MotionDetectSourceParam& r) { return r.getSourceType() == 2; }),
        row<DiskAlarmSourceParam>(5057, "DiskAlarmSourceParam", [](const DiskAlarmSourceParam& r) { return r.getSourceType() == 3; }),
        row<NetworkAlarmSourceParam>(5094, "NetworkAlarmSourceParam",
                                     [](const NetworkAlarmSourceParam& r) { return r.getSourceType() == 5; }),
        row<VideoLostAlarmParam>(5020, "VideoLostAlarmParam", [](const VideoLostAlarmParam& r) { return r.getSourceType() == 0; }),
        row<NVRIntelligenceAlarm>(5014, "NVRIntelligenceAlarm", [](const NVRIntelligenceAlarm& r) { return r.getSourceType() == 0; }),
        row<AlarmSourceID>(5069, "AlarmSourceID"),
        row<MotionDetectionParamV2>(194, "MotionDetectionParamV2",
                                    [](const MotionDetectionParamV2& r) { return r.getDetectionArea().getDomainType() == 96; }),
        row<IOAlarmEvent>(5067, "IOAlarmEvent",
                          [](const IOAlarmEvent& r) { return r.getIOAlarmInSourceParam().getSourceType() == 1; }),
        row<MotionDetectEvent>(5066, "MotionDetectEvent",
                               [](const MotionDetectEvent& r) { return r.getMotionDetectSourceParam().getSourceType() == 2; }),
        row<DiskAlarmEvent>(5065, "DiskAlarmEvent",
                            [](const DiskAlarmEvent& r) { return r.getDiskAlarmSourceParam().getSourceType() == 3; }),
        row<NetworkAlarmEvent>(5068, "NetworkAlarmEvent",
                               [](const NetworkAlarmEvent& r) { return r.getNetworkAlarmSourceParam().getSourceType() == 5; }),
        row<VideoLostAlarmEvent>(5097, "VideoLostAlarmEvent",
                                 [](const VideoLostAlarmEvent& r) { return r.getVideoLostAlarmParam().getDomainType() == 5020; }),
        row<NVRIntelligenceAlarmEvent>(5098, "NVRIntelligenceAlarmEvent", [](const NVRIntelligenceAlarmEvent& r) {
            // Kind 0 is shared with the plain base source, so the number 5014 is needed to show
            // which record is inside.
            return r.getNVRIntelligenceAlarm().getDomainType() == 5014 && r.getNVRIntelligenceAlarm().getSourceType() == 0;
        }),
        row<PIRAlarmEvent>(221, "PIRAlarmEvent"),
    });

    // These are the subclasses only. Each is made by name and must be usable as an
    // AlarmSourceParam, which the rows above do not express.
    for (const char* name : {"IOAlarmInSourceParam", "MotionDetectSourceParam", "DiskAlarmSourceParam",
                             "NetworkAlarmSourceParam", "VideoLostAlarmParam", "NVRIntelligenceAlarm"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<BaseDomain> made(DomainFactory::createSingleDomain(name));
        // The cast below needs a real object for its answer to mean anything; a null from the
        // factory ends the test here with the name in the trace.
        ASSERT_TRUE(made);
        EXPECT_NE(dynamic_cast<const AlarmSourceParam*>(made.get()), nullptr);
    }
}

// A new event must be readable at once, with no setter called first: its source exists, flags are
// off and its lists can be asked for their size.
TEST(AlarmSourceEventRecords, DefaultDiskEventHoldsItsSourceAndEmptyLists)
{
    const DiskAlarmEvent event;
    // A const reference is enough, since the event stays alive and unchanged for the whole test.
    const DiskAlarmSourceParam& source = event.getDiskAlarmSourceParam();
    EXPECT_EQ(source.getDomainType(), 5057);
    EXPECT_EQ(source.getSourceType(), 3);
    EXPECT_FALSE(source.getDiskFullAlarmEnableFlag());
    EXPECT_FALSE(source.getDiskErrorlAlarmEnableFlag());
    EXPECT_FALSE(source.getNoDiskAlarmEnableFlag());
    EXPECT_TRUE(source.getAlarmTime().getScheduleTimeList().empty());
    EXPECT_TRUE(event.getAlarmLinkageParamList().empty());
    EXPECT_TRUE(event.getAlarmOutActionList().empty());
    EXPECT_TRUE(event.getPTZActionParamList().empty());
}

// Kind 9 differs from the 1 a new IOAlarmInSourceParam holds. Both ways of copying are tried,
// because a constructor and an assignment operator can treat the kind differently.
TEST(AlarmSourceEventRecords, CopiesTakeTheSourcesKind)
{
    IOAlarmInSourceParam input;
    input.setSourceType(9);
    const IOAlarmInSourceParam copy(input);
    EXPECT_EQ(copy.getSourceType(), 9);
    EXPECT_EQ(copy.getDomainType(), 5055);
    // Starts with kind 1, which the assignment must replace with 9.
    IOAlarmInSourceParam assigned;
    assigned = input;
    EXPECT_EQ(assigned.getSourceType(), 9);
}

// The source is filled in base fields, schedule and motion settings down to the bytes of the grid,
// and then assigned once. The checks follow the same path from the outside in.
TEST(AlarmSourceEventRecords, AssigningAMotionSourceCopiesEveryPart)
{
    MotionDetectSourceParam source;
    source.setSourceType(2);
    source.setSourceID(4);
    source.setSourceName("lobby");
    source.setEnableFlag(true);
    source.setAlarmTime(alarmSourceSchedule(3));
    source.setAlarmInterval(15);
    MotionDetectionParamV2 motion;
    motion.setCheckBlockNum(396);
    motion.setSensitivity(80);
    DetectionAreaV2 grid;
    grid.setWidthCellNumber(22);
    // The zero in the middle matters: a copy that treated the bytes as text would stop there and
    // lose 0x0f. The length is therefore passed along with the data.
    const uint8_t mask[] = {0xff, 0x00, 0x0f};
    // Setting the data reports its result as a number, and 0 is required here. Going on without
    // the bytes would make the later checks on length and content meaningless.
    ASSERT_EQ(grid.setData(mask, 3), 0);
    // Filled from the inside out: the grid goes into the motion settings before those go into the
    // source, so each outer record takes a finished part.
    motion.setDetectionArea(grid);
    source.setMotionDetectionParam(motion);

    MotionDetectSourceParam target;
    // A new target would already hold kind 2, the same as the source. Setting 7 first means that
    // the 2 expected below can only come from the assignment.
    target.setSourceType(7);
    target = source;
    EXPECT_EQ(target.getDomainType(), 5056);
    EXPECT_EQ(target.getSourceType(), 2);
    EXPECT_EQ(target.getSourceID(), 4);
    EXPECT_EQ(target.getSourceName(), "lobby");
    EXPECT_TRUE(target.getEnableFlag());
    ASSERT_EQ(target.getAlarmTime().getScheduleTimeList().size(), 3u);
    // The last of three entries: 100 * 2 + 59 = 259.
    EXPECT_EQ(target.getAlarmTime().getScheduleTimeList()[2].getEndTime(), 259);
    EXPECT_EQ(target.getAlarmInterval(), 15);
    const MotionDetectionParamV2& copied = target.getMotionDetectionParam();
    EXPECT_EQ(copied.getDomainType(), 194);
    EXPECT_EQ(copied.getCheckBlockNum(), 396);
    EXPECT_EQ(copied.getSensitivity(), 80);
    EXPECT_EQ(copied.getDetectionArea().getWidthCellNumber(), 22);
    // The length has to be right before byte 2 is read on the next line, so a mismatch stops the
    // test.
    ASSERT_EQ(copied.getDetectionArea().getDataLength(), 3);
    EXPECT_EQ(copied.getDetectionArea().getData()[2], 0x0f);
    // Compares addresses, not bytes. Each record must own its buffer; with a shared one, changing
    // or destroying either record would affect the other.
    EXPECT_NE(copied.getDetectionArea().getData(), source.getMotionDetectionParam().getDetectionArea().getData());
}

// Tests independence in both directions of use: the copy constructor on a video loss event, then
// assignment on a PIR event, each with lists of other records inside.
TEST(AlarmSourceEventRecords, EventCopiesShareNothing)
{
    VideoLostAlarmEvent event;
    VideoLostAlarmParam lost;
    lost.setSourceName("camera 2");
    event.setVideoLostAlarmParam(lost);
    AlarmLinkageParam link;
    link.setActionType(2);
    link.setActionID(1);
    event.setAlarmLinkageParamList({link});
    SMTPActionParam mail;
    mail.setSMTPServerAddr("mail.example.org");
    // Two equal mail actions; the second is examined in the copy, so the list has to be carried to
    // its end.
    event.setSMTPActionParamList({mail, mail});

    VideoLostAlarmEvent copy(event);
    EXPECT_EQ(copy.getDomainType(), 5097);
    EXPECT_EQ(copy.getVideoLostAlarmParam().getSourceName(), "camera 2");
    ASSERT_EQ(copy.getSMTPActionParamList().size(), 2u);
    EXPECT_EQ(copy.getSMTPActionParamList()[1].getDomainType(), 5062);
    // The mail actions' kind was never set, so 2 is the starting kind of an SMTPActionParam, kept
    // through the list and the copy.
    EXPECT_EQ(copy.getSMTPActionParamList()[1].getActionType(), 2);

    copy.setSMTPActionParamList({});
    // The local link changes after the event took it, and the copy gets the new version. The event
    // must still answer 1, not 5, so it may share the entry with neither of them.
    link.setActionID(5);
    copy.setAlarmLinkageParamList({link});
    EXPECT_EQ(event.getSMTPActionParamList().size(), 2u);
    EXPECT_EQ(event.getAlarmLinkageParamList()[0].getActionID(), 1);

    PIRAlarmEvent pir;
    pir.setScheduleTimeParam(alarmSourceSchedule(2));
    AlarmOverlayAction overlay;
    overlay.setChannelId(3);
    pir.setAlarmOverlayActionList({overlay});
    PIRAlarmEvent pirCopy;
    // Target and source are both PIRAlarmEvent records, and the target starts out new, so the two
    // schedule entries and the overlay must come from this assignment.
    pirCopy = pir;
    EXPECT_EQ(pirCopy.getDomainType(), 221);
    EXPECT_EQ(pirCopy.getScheduleTimeParam().getScheduleTimeList().size(), 2u);
    ASSERT_EQ(pirCopy.getAlarmOverlayActionList().size(), 1u);
    EXPECT_EQ(pirCopy.getAlarmOverlayActionList()[0].getChannelId(), 3);
}
