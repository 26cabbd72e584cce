// Snapshot, storage and query records: table rows, the common query conditions inside a
// snapshot query, the one-byte disk status and the 64-bit times.

#include "Domain/Records/DeviceWorkState.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/SnapshotStorageRecords.h"

using factory_rows::row;

// Passes the snapshot, storage and query types to the row check, then tests copies of the records
// whose contents are easiest to lose. The query test follows device id and times through the
// common conditions nested in a snapshot query, and changes one copy to see that the others keep
// theirs. The last test deals with number widths, using a status that wraps in one byte and times
// that do not fit 32 bits.
TEST(SnapshotStorageRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<QueryInfo>(1111, "QueryInfo",
                       [](const QueryInfo& r) {
                           // A new query must already hold real time records for both ends, each
                           // reporting the type number of TimeStruct.
                           return r.getBeginTime().getDomainType() == 352 && r.getEndTime().getDomainType() == 352;
                       }),
        row<QueryResult>(1112, "QueryResult"),
        row<QueryHandle>(5073, "QueryHandle"),
        row<SnapShotConfig>(320, "SnapShotConfig"),
        row<SnapshotParam>(322, "SnapshotParam"),
        row<SnapshotParamEX>(324, "SnapshotParamEX"),
        row<SnapshotStorageParam>(329, "SnapshotStorageParam"),
        row<SnapshotTriggerParameter>(330, "SnapshotTriggerParameter"),
        row<RemoteSnapshotParam>(289, "RemoteSnapshotParam", [](const RemoteSnapshotParam& r) { return r.getCameraID() == 0; }),
        row<ManualSnapshotParameter>(177, "ManualSnapshotParameter"),
        row<SnapshotStatus>(328, "SnapshotStatus"),
        row<SnapshotSpaceInfo>(327, "SnapshotSpaceInfo"),
        row<SnapshotFile>(321, "SnapshotFile"),
        row<SnapshotQueryCondition>(326, "SnapshotQueryCondition"),
        row<SnapshotQueryInfo>(1117, "SnapshotQueryInfo"),
        row<SnapshotQueryResult>(1118, "SnapshotQueryResult"),
        row<NasStorageParam>(198, "NasStorageParam"),
        row<DiskStatistic>(127, "DiskStatistic"),
    });
}

TEST(SnapshotStorageRecords, QueryCopiesItsCommonConditionsWhole)
{
    SnapshotQueryInfo query;
    QueryInfo common;
    common.setDeviceId("nvr-1");
    TimeStruct begin;
    begin.setYear(2024);
    begin.setSecond(59);
    TimeStruct end;
    end.setYear(2025);
    common.setBeginTime(begin);
    common.setEndTime(end);
    query.setQueryInfo(common);
    query.setLockFlag(true);

    SnapshotQueryInfo copy(query);
    // Only this copy gets empty conditions. The second copy is taken from the query afterwards, so
    // it would also show damage if the change had reached back into the original.
    copy.setQueryInfo(QueryInfo());
    SnapshotQueryInfo untouched(query);

    EXPECT_EQ(copy.getQueryInfo().getDeviceId(), "");
    EXPECT_EQ(query.getQueryInfo().getDeviceId(), "nvr-1");
    EXPECT_EQ(untouched.getDomainType(), 1117);
    EXPECT_TRUE(untouched.getLockFlag());
    EXPECT_EQ(untouched.getQueryInfo().getDomainType(), 1111);
    EXPECT_EQ(untouched.getQueryInfo().getBeginTime().getYear(), 2024);
    EXPECT_EQ(untouched.getQueryInfo().getBeginTime().getSecond(), 59);
    EXPECT_EQ(untouched.getQueryInfo().getEndTime().getYear(), 2025);
}

TEST(SnapshotStorageRecords, DiskStatusIsOneByteAndTimesAreWide)
{
    DiskStatistic disk;
    // The cast wraps 300 to 300 - 256 = 44 before the setter is called, so 44 is the value stored
    // and copied.
    disk.setDiskStatus(static_cast<uint8_t>(300));
    EXPECT_EQ(DiskStatistic(disk).getDiskStatus(), 44);

    // This is 4294967297, which would become 1 if any step cut it to 32 bits.
    const int64_t late = (int64_t(1) << 32) + 1;
    SnapshotFile file;
    file.setSnapshotFileTime(late);
    SnapshotQueryCondition condition;
    // The two times get different values, so a copy that swapped begin and end would fail.
    condition.setQueryBeginTime(INT64_MAX);
    condition.setQueryEndTime(late);
    SnapshotFile fileCopy;
    fileCopy = file;
    const SnapshotQueryCondition conditionCopy(condition);
    EXPECT_EQ(fileCopy.getSnapshotFileTime(), late);
    EXPECT_EQ(conditionCopy.getQueryBeginTime(), INT64_MAX);
    EXPECT_EQ(conditionCopy.getQueryEndTime(), late);
}
