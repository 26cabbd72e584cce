// Backup records: table rows, the unsigned port of a task and the condition nested in it.

#include "Domain/Records/BackupRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <type_traits>

using factory_rows::row;

TEST(BackupRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<BackupTask>(47, "BackupTask"),
        row<RecordBackupCondition>(269, "RecordBackupCondition"),
        row<BackupDeviceInfo>(5004, "BackupDeviceInfo"),
        row<BackupSettingParameter>(5031, "BackupSettingParameter"),
        row<TaskId>(1130, "TaskId"),
        row<BackupReq>(5044, "BackupReq"),
        row<BackupTaskQueryReq>(5045, "BackupTaskQueryReq"),
        row<BackupDeviceName>(5100, "BackupDeviceName"),
    });
}

// A default copy assignment and a copy construction are both covered here: the task is assigned to
// an existing record, the device is copied into a new one.
TEST(BackupRecords, TaskKeepsItsPortUnsignedAndItsConditionWhole)
{
    // The expression inside decltype is never evaluated, so this settles at compile time. A getter
    // returning int32_t or a reference would not match and would stop the build.
    static_assert(std::is_same<decltype(BackupTask().getDevicePort()), uint16_t>::value, "the port is 16 bits");
    BackupTask task;
    // 65535 is the top of the 16-bit range; held in a signed 16-bit field it would come back as
    // -1.
    task.setDevicePort(65535);
    ScheduleTimeSegment span;
    span.setBeginTime(100);
    span.setEndTime(50);  // carried as the device gave it
    RecordBackupCondition condition;
    condition.setCameraId(2);
    // The same segment goes in twice, so a size of 2 after the copy shows that duplicates are
    // kept. Entry 1 is the one read back, which the size check has to guard first.
    condition.setBackupTimeSegmentList({span, span});
    task.setRecordBackupCondition(condition);
    BackupDeviceInfo device;
    device.setPartionalDeviceList({PartionalDevice()});

    BackupTask copy;
    copy = task;
    const BackupDeviceInfo deviceCopy(device);

    EXPECT_EQ(copy.getDomainType(), 47);
    EXPECT_EQ(copy.getDevicePort(), 65535);
    EXPECT_EQ(copy.getRecordBackupCondition().getDomainType(), 269);
    EXPECT_EQ(copy.getRecordBackupCondition().getCameraId(), 2);
    ASSERT_EQ(copy.getRecordBackupCondition().getBackupTimeSegmentList().size(), 2u);
    const ScheduleTimeSegment& copied = copy.getRecordBackupCondition().getBackupTimeSegmentList()[1];
    EXPECT_EQ(copied.getDomainType(), 310);
    EXPECT_EQ(copied.getBeginTime(), 100);
    EXPECT_EQ(copied.getEndTime(), 50);
    ASSERT_EQ(deviceCopy.getPartionalDeviceList().size(), 1u);
    EXPECT_EQ(deviceCopy.getPartionalDeviceList()[0].getDomainType(), 5003);
}
