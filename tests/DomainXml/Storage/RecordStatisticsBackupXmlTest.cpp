/*
 * Checks the XML of record statistics reports and of backup tasks with their parameters and
 * conditions. The first test pins the default texts. The second covers the report's data list, a
 * set of texts whose reader looks at item tags. The third covers the range of the port number and
 * what a task keeps when its condition child is missing.
 */
#include "DomainXml/Storage/RecordStatisticsBackupXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using storage_test::zeroRecordDirInfo;

namespace {

// The report element as it stands with nothing set; the default test adds the tag and the empty
// list around it.
const char* const kZeroReportAttributes =
    "DeviceId=\"\" CameraId=\"0\" AvgDataSpeed=\"0\" EnoughSpace=\"false\" CycleWrite=\"false\" "
    "RecordLeftDays=\"0\" DeviceGroupId=\"0\" RecordSaveDays=\"0\" UpdateTime=\"0\"";

} // namespace

TEST(RecordStatisticsBackupXmlTest, DefaultElements)
{
    expectDefaults({
        {"DeviceRecordStatReport", std::string("<DeviceRecordStatReport ") + kZeroReportAttributes +
                                       ">\n\t<RecordDataList />\n</DeviceRecordStatReport>\n"},
        {"BackupTask",
         "<BackupTask TaskId=\"0\" BackupDiskId=\"0\" CreateTime=\"0\" Type=\"0\" DiskType=\"0\" SubDirType=\"0\" "
         "FileSize=\"0\" UserName=\"\" PassWord=\"\" DeviceId=\"\" DeviceIp=\"\" DevicePort=\"0\" CameraId=\"0\" "
         "CommonFile=\"false\" BackupUserName=\"\" Finish=\"false\" BackupFileType=\"0\" BackupPath=\"\" "
         "BackupPathMode=\"0\">\n"
         "\t<RecordBackupCondition DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\">\n\t\t<BackupTimeSegmentList />\n"
         "\t</RecordBackupCondition>\n</BackupTask>\n"},
        {"RecordBackupParam", "<RecordBackupParam FileSize=\"0\" SubDirType=\"0\" CommonFile=\"false\">\n" +
                                  zeroRecordDirInfo() + "</RecordBackupParam>\n"},
        {"RecordBackupCondition",
         "<RecordBackupCondition DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\">\n\t<BackupTimeSegmentList />\n"
         "</RecordBackupCondition>\n"},
    });
}

TEST(RecordStatisticsBackupXmlTest, RecordDataIsASetOfTexts)
{
    DeviceRecordStatReport report;
    report.setRecordDataList(DomainTextSet{"b", "a", "ab"});
    report.setUpdateTime(12);
    // The texts go in as b, a, ab and come out as a, ab, b, because the set is written in its
    // sorted order and not in the order of insertion. Each text sits in an attribute named like
    // its element.
    EXPECT_EQ(written<DeviceRecordStatReportXml>(report, "R"),
              "<R DeviceId=\"\" CameraId=\"0\" AvgDataSpeed=\"0\" EnoughSpace=\"false\" CycleWrite=\"false\" "
              "RecordLeftDays=\"0\" DeviceGroupId=\"0\" RecordSaveDays=\"0\" UpdateTime=\"12\">\n"
              "\t<RecordDataList>\n\t\t<RecordData RecordData=\"a\" />\n\t\t<RecordData RecordData=\"ab\" />\n"
              "\t\t<RecordData RecordData=\"b\" />\n\t</RecordDataList>\n</R>\n");

    struct Case {
        const char* text;
        DomainTextSet set;
    };
    // The repeated x is stored once. A RecordData without its attribute still adds an empty text,
    // whereas an element tagged Other is skipped even when it has the attribute. In every case
    // "old" is gone, so a missing or empty list clears the set.
    for (const Case& c : {
             Case{"<R><RecordDataList><RecordData RecordData=\"x\" /><RecordData RecordData=\"y\" />"
                  "<RecordData RecordData=\"x\" /></RecordDataList></R>",
                  {"x", "y"}},
             Case{"<R><RecordDataList><RecordData /><Other RecordData=\"z\" /></RecordDataList></R>", {""}},
             Case{"<R><RecordDataList><Other RecordData=\"z\" /></RecordDataList></R>", {}},
             Case{"<R><RecordDataList /></R>", {}},
             Case{"<R UpdateTime=\"3\" />", {}},
         }) {
        DeviceRecordStatReport start;
        start.setRecordDataList(DomainTextSet{"old"});
        // The element text is added to the failure message because the loop runs several cases
        // through one check.
        EXPECT_EQ(readFrom<DeviceRecordStatReportXml>(c.text, start).getRecordDataList(), c.set) << c.text;
    }
}

TEST(RecordStatisticsBackupXmlTest, TaskPortAndCondition)
{
    BackupTask task;
    task.setDevicePort(65535);
    NodePtr n = mapper_kit::node("T");
    ASSERT_TRUE(BackupTaskXml().createDomainXmlNode(task, n));
    std::string port;
    ASSERT_TRUE(n->getProperty("DevicePort", port));
    EXPECT_EQ(port, "65535");
    // The port keeps only 16 bits of the number read: 65536 is 2^16 and wraps to 0, and -1 on the
    // next line becomes 65535. An out-of-range port is not reported as an error.
    EXPECT_EQ(readFrom<BackupTaskXml>("<T DevicePort=\"65536\" />").getDevicePort(), 0);
    EXPECT_EQ(readFrom<BackupTaskXml>("<T DevicePort=\"-1\" />").getDevicePort(), 65535);

    BackupTask start;
    RecordBackupCondition condition;
    condition.setCameraId(8);
    start.setRecordBackupCondition(condition);
    start.setUserName("u");
    start.setFinish(true);
    // The condition with camera 8 stays because its child is missing, but the user name and the
    // finish flag are attributes and are reset.
    const BackupTask kept = readFrom<BackupTaskXml>("<T TaskId=\"1\" />", start);
    EXPECT_EQ(kept.getRecordBackupCondition().getCameraId(), 8);
    EXPECT_EQ(kept.getUserName(), "");
    EXPECT_FALSE(kept.getFinish());

    RecordBackupCondition spans;
    spans.setBackupTimeSegmentList({ScheduleTimeSegment()});
    // A condition that is itself the element being read loses its segments when the list is
    // missing. In the task above it was kept, because there the whole condition was absent.
    EXPECT_TRUE(readFrom<RecordBackupConditionXml>("<C />", spans).getBackupTimeSegmentList().empty());
    const RecordBackupCondition readBack = readFrom<RecordBackupConditionXml>(
        "<C><BackupTimeSegmentList><ScheduleTimeSegment BeginTime=\"1\" EndTime=\"2\" /></BackupTimeSegmentList></C>");
    // Guards the index below: with an empty list, element 0 would not exist.
    ASSERT_EQ(readBack.getBackupTimeSegmentList().size(), 1u);
    EXPECT_EQ(readBack.getBackupTimeSegmentList()[0].getEndTime(), 2);
}
