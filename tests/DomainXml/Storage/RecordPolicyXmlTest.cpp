/*
 * Checks recording policies and schedule records against exact XML, both alone and as the list
 * used for backup. The policy tests separate what a new object holds from what an empty element
 * reads as. The remaining tests read sparse elements over filled records, and show that a missing
 * list empties the field while a missing single child leaves it alone.
 */
#include "DomainXml/Storage/RecordPolicyXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using storage_test::zeroSnapshotParameter;

namespace {

// Holds the attributes of a policy read from an empty element, hence RecordMode 0. It does not
// suit a newly created policy, which writes 1.
const char* const kZeroPolicyAttributes =
    "RecordOpenFlag=\"false\" RecordMode=\"0\" DeviceId=\"\" ChannelId=\"0\" StreamId=\"0\" SaveDays=\"0\" "
    "AudioOpenFlag=\"false\" DiskGroupId=\"0\"";

} // namespace

TEST(RecordPolicyXmlTest, DefaultElements)
{
    expectDefaults({
        {"ScheduleRecordPolicy",
         "<ScheduleRecordPolicy ScheduleRecordOpen=\"false\" ScheduleRecordType=\"0\">\n"
         "\t<ScheduleTimeParam>\n\t\t<ScheduleTimeList />\n\t</ScheduleTimeParam>\n</ScheduleRecordPolicy>\n"},
        {"ScheduleRecordParam",
         "<ScheduleRecordParam DeviceId=\"\" CameraId=\"0\" EnableRecord=\"false\" ScheduleRecordType=\"0\" "
         "EnableRecordAudio=\"false\">\n"
         "\t<ScheduleTimeParam>\n\t\t<ScheduleTimeList />\n\t</ScheduleTimeParam>\n</ScheduleRecordParam>\n"},
    });
    // A new policy holds record mode 1; an element without it reads as 0.
    EXPECT_EQ(factoryDefault("RecordPolicy"),
              "<RecordPolicy RecordOpenFlag=\"false\" RecordMode=\"1\" DeviceId=\"\" ChannelId=\"0\" StreamId=\"0\" "
              "SaveDays=\"0\" AudioOpenFlag=\"false\" DiskGroupId=\"0\">\n\t<ScheduleTimeList />\n" +
                  zeroSnapshotParameter() + "</RecordPolicy>\n");
    // Reading sets the mode to 0 because the attribute is missing, so the 1 of a new policy does
    // not survive. This difference is why RecordPolicy stands outside the expectDefaults table.
    EXPECT_EQ(factoryReadBack("RecordPolicy", "<RecordPolicy />"),
              std::string("<RecordPolicy ") + kZeroPolicyAttributes + ">\n\t<ScheduleTimeList />\n" +
                  zeroSnapshotParameter() + "</RecordPolicy>\n");
}

TEST(RecordPolicyXmlTest, BackupItemIsAListOfPolicies)
{
    // The backup file's "RecordPolicy" item: a root "RecordPolicy" with one element per policy.
    EXPECT_EQ(writtenList<RecordPolicyXml>(std::vector<RecordPolicy>(), "RecordPolicy"), "<RecordPolicy />\n");
    // An empty root is a valid backup of no policies: the parse succeeds and adds nothing.
    std::vector<RecordPolicy> none;
    EXPECT_TRUE(RecordPolicyXml().parseDomainXmlNode(mapper_kit::parse("<RecordPolicy />"), none));
    EXPECT_TRUE(none.empty());

    RecordPolicy policy;
    policy.setChannelId(3);
    policy.setRecordOpenFlag(true);
    // The list root and its items share one tag, so the inner element is one level deeper. The
    // snapshot text is therefore asked for with 2, to match the two tabs before ScheduleTimeList.
    EXPECT_EQ(writtenList<RecordPolicyXml>(std::vector<RecordPolicy>{policy}, "RecordPolicy"),
              "<RecordPolicy>\n\t<RecordPolicy RecordOpenFlag=\"true\" RecordMode=\"1\" DeviceId=\"\" ChannelId=\"3\" "
              "StreamId=\"0\" SaveDays=\"0\" AudioOpenFlag=\"false\" DiskGroupId=\"0\">\n\t\t<ScheduleTimeList />\n" +
                  zeroSnapshotParameter(2) + "\t</RecordPolicy>\n</RecordPolicy>\n");

    // On import the root's tag and its children's tags may be anything.
    std::vector<RecordPolicy> readBack;
    // The second child is tagged Policy and still becomes a policy. Its flag "yes" reads as false,
    // while "TRUE" in the first reads as true.
    ASSERT_TRUE(RecordPolicyXml().parseDomainXmlNode(
        mapper_kit::parse("<Root><RecordPolicy ChannelId=\"1\" RecordOpenFlag=\"TRUE\" />"
                        "<Policy ChannelId=\"2\" RecordOpenFlag=\"yes\" /></Root>"),
        readBack));
    // The size must be asserted before the items are indexed, since a short vector would make the
    // lines below read out of range.
    ASSERT_EQ(readBack.size(), 2u);
    EXPECT_TRUE(readBack[0].getRecordOpenFlag());
    EXPECT_EQ(readBack[0].getRecordMode(), 0);
    EXPECT_EQ(readBack[1].getChannelId(), 2);
    EXPECT_FALSE(readBack[1].getRecordOpenFlag());
    EXPECT_EQ(readBack[1].getSnapshotParameter().getVideoResolution().getVideoWidth(), 0);
}

TEST(RecordPolicyXmlTest, PolicyChildren)
{
    RecordPolicy start;
    ScheduleTime t;
    t.setEndTime(9);
    start.setScheduleTimeList({t});
    SnapshotParameter snapshot;
    snapshot.setInterval(15);
    start.setSnapshotParameter(snapshot);
    // The element has neither child, yet the two fields differ: the schedule list is cleared,
    // while the snapshot keeps its interval of 15.
    const RecordPolicy p = readFrom<RecordPolicyXml>("<P ChannelId=\"4\" />", start);
    EXPECT_TRUE(p.getScheduleTimeList().empty());
    EXPECT_EQ(p.getSnapshotParameter().getInterval(), 15);
}

TEST(RecordPolicyXmlTest, ScheduleChildOfTheScheduleRecords)
{
    ScheduleTime t;
    t.setWeekDay(1);
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList({t});
    ScheduleRecordPolicy start;
    start.setScheduleTimeParam(schedule);
    // Here the list sits inside a ScheduleTimeParam child. Without that child the whole schedule
    // stays, so its one span is still counted.
    EXPECT_EQ(readFrom<ScheduleRecordPolicyXml>("<P ScheduleRecordOpen=\"true\" />", start)
                  .getScheduleTimeParam()
                  .getScheduleTimeList()
                  .size(),
              1u);
    // Once the child is present its own rule applies: it has no ScheduleTimeList, so the schedule
    // becomes empty and the old span is dropped.
    EXPECT_TRUE(readFrom<ScheduleRecordPolicyXml>("<P><ScheduleTimeParam /></P>", start)
                    .getScheduleTimeParam()
                    .getScheduleTimeList()
                    .empty());

    ScheduleRecordParam param;
    param.setScheduleTimeParam(schedule);
    param.setEnableRecordAudio(true);
    param.setDeviceId("dev");
    const ScheduleRecordParam back = readFrom<ScheduleRecordParamXml>(written<ScheduleRecordParamXml>(param));
    EXPECT_TRUE(back.getEnableRecordAudio());
    EXPECT_EQ(back.getDeviceId(), "dev");
    EXPECT_EQ(back.getScheduleTimeParam().getScheduleTimeList().size(), 1u);
}
