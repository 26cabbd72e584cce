// Recording records: table rows, the two record modes a new record holds, and the deep
// copy of a recording policy.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/RecordingRecords.h"

using factory_rows::row;

// Passes five recording types to the row check and then tests that a recording policy copies its
// nested data whole. Two rows carry a condition on a new record, because a policy starts in mode 1
// and a RecordMode in mode 0. The copy test fills a policy down to the resolution inside its
// snapshot settings, copies it, and empties the original before reading the copy.
TEST(RecordingRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<RecordPolicy>(411, "RecordPolicy",
                          [](const RecordPolicy& r) { return r.getRecordMode() == 1 && r.getSaveDays() == 0; }),
        row<SnapshotParameter>(323, "SnapshotParameter"),
        // A body of its own starts in mode 0, unlike the policy's field.
        row<RecordMode>(5099, "RecordMode", [](const RecordMode& r) { return r.getRecordMode() == 0; }),
        row<RecordState>(282, "RecordState"),
        row<RecordInfo>(276, "RecordInfo"),
    });
}

TEST(RecordingRecords, PolicyCopiesScheduleAndSnapshotSettingsWhole)
{
    RecordPolicy policy;
    ScheduleTime entry;
    entry.setWeekDay(3);
    entry.setEndTime(3600);
    policy.setScheduleTimeList({entry, entry});
    SnapshotParameter snapshot;
    VideoResolution size;
    size.setVideoWidth(1920);
    size.setResolutionName("1080P");
    snapshot.setVideoResolution(size);
    snapshot.setShootTimes(4);
    policy.setSnapshotParameter(snapshot);

    RecordPolicy copy(policy);
    // Clearing both nested parts of the original after the copy exposes any sharing: a copy that
    // pointed at the same data would now show an empty list and default settings.
    policy.setScheduleTimeList({});
    policy.setSnapshotParameter(SnapshotParameter());

    EXPECT_EQ(copy.getDomainType(), 411);
    // The mode was not set in this test, so the 1 is the policy's starting value carried through
    // the copy.
    EXPECT_EQ(copy.getRecordMode(), 1);
    ASSERT_EQ(copy.getScheduleTimeList().size(), 2u);
    EXPECT_EQ(copy.getScheduleTimeList()[1].getWeekDay(), 3);
    EXPECT_EQ(copy.getScheduleTimeList()[1].getEndTime(), 3600);
    EXPECT_EQ(copy.getSnapshotParameter().getDomainType(), 323);
    EXPECT_EQ(copy.getSnapshotParameter().getShootTimes(), 4);
    EXPECT_EQ(copy.getSnapshotParameter().getVideoResolution().getDomainType(), 386);
    EXPECT_EQ(copy.getSnapshotParameter().getVideoResolution().getVideoWidth(), 1920);
    EXPECT_EQ(copy.getSnapshotParameter().getVideoResolution().getResolutionName(), "1080P");
}
