// The recorder's alarm sources: the common part with its schedule "AlarmTime" first, the
// device's spelling of the disk-error flag, nested records kept when missing, and the type
// check of the common part.

#include "DomainXml/Alarm/RecorderAlarmSourceXml.h"

#include "DomainXml/MapperTestKit.h"

using namespace mapper_kit;

namespace {

// One entry is enough to tell a filled schedule from the empty default. Only the week day varies;
// start 60 and end 120 are fixed, so the expected text further down can name them.
ScheduleTimeParam scheduleOf(int weekDay)
{
    ScheduleTime entry;
    entry.setWeekDay(weekDay);
    entry.setStartTime(60);
    entry.setEndTime(120);
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList({entry});
    return schedule;
}

} // namespace

TEST(RecorderAlarmSourceXmlTest, DefaultRecordsPrintExactly)
{
    // Nothing is set on these records, so the SourceType values come from the records themselves:
    // 0 for the common part, then 1, 2, 3 and 5 for the sources built on it.
    EXPECT_EQ(flat(written<AlarmSourceParamXml>(AlarmSourceParam(), "AlarmSourceParam")),
              R"(<AlarmSourceParam SourceType="0" SourceID="0" SourceName="" EnableFlag="false" AlarmInterval="0">)"
              R"(<AlarmTime><ScheduleTimeList /></AlarmTime></AlarmSourceParam>)");
    EXPECT_EQ(flat(written<IOAlarmInSourceParamXml>(IOAlarmInSourceParam(), "IOAlarmInSourceParam")),
              R"(<IOAlarmInSourceParam SourceType="1" SourceID="0" SourceName="" EnableFlag="false")"
              R"( AlarmInterval="0" ValidLevel="0"><AlarmTime><ScheduleTimeList /></AlarmTime>)"
              R"(</IOAlarmInSourceParam>)");
    // A source's own child follows the common AlarmTime child, while own attributes, such as
    // ValidLevel above and the disk flags below, follow the common AlarmInterval.
    EXPECT_EQ(flat(written<MotionDetectSourceParamXml>(MotionDetectSourceParam(), "MotionDetectSourceParam")),
              R"(<MotionDetectSourceParam SourceType="2" SourceID="0" SourceName="" EnableFlag="false")"
              R"( AlarmInterval="0"><AlarmTime><ScheduleTimeList /></AlarmTime>)"
              R"(<MotionDetectionParam CheckBlockNum="0" Sensitivity="0">)"
              R"(<DetectionArea WidthCellNumber="0" HighCellNumber="0" DataLength="0" /></MotionDetectionParam>)"
              R"(</MotionDetectSourceParam>)");
    // DiskErrorlAlarmEnableFlag, with its extra "l", belongs to the format. A mapper that writes
    // the tidier name fails here.
    EXPECT_EQ(flat(written<DiskAlarmSourceParamXml>(DiskAlarmSourceParam(), "DiskAlarmSourceParam")),
              R"(<DiskAlarmSourceParam SourceType="3" SourceID="0" SourceName="" EnableFlag="false")"
              R"( AlarmInterval="0" DiskFullAlarmEnableFlag="false" AlarmThreshold="0")"
              R"( DiskErrorlAlarmEnableFlag="false" NoDiskAlarmEnableFlag="false">)"
              R"(<AlarmTime><ScheduleTimeList /></AlarmTime></DiskAlarmSourceParam>)");
    EXPECT_EQ(flat(written<NetworkAlarmSourceParamXml>(NetworkAlarmSourceParam(), "NetworkAlarmSourceParam")),
              R"(<NetworkAlarmSourceParam SourceType="5" SourceID="0" SourceName="" EnableFlag="false")"
              R"( AlarmInterval="0"><AlarmTime><ScheduleTimeList /></AlarmTime></NetworkAlarmSourceParam>)");
    EXPECT_EQ(flat(written<AlarmSourceIDXml>(AlarmSourceID(), "AlarmSourceID")), R"(<AlarmSourceID Id="0" />)");

    // The search text ends right after the one entry, so this checks only that a set schedule
    // reaches the AlarmTime child. The rest of the element is already fixed by the exact texts
    // above.
    IOAlarmInSourceParam input;
    input.setAlarmTime(scheduleOf(3));
    EXPECT_NE(flat(written<IOAlarmInSourceParamXml>(input, "S")).find(
                  R"(<AlarmTime><ScheduleTimeList><ScheduleTime WeekDay="3" StartTime="60" EndTime="120" />)"),
              std::string::npos);
}

TEST(RecorderAlarmSourceXmlTest, DiskErrorFlagIsReadOnlyUnderTheDevicesSpelling)
{
    // The flag is false in a fresh record, so only the first case can show that an attribute was
    // taken over.
    struct Case {
        const char* xml;
        bool expected;
    };
    const Case cases[] = {
        {R"(<S DiskErrorlAlarmEnableFlag="true" />)", true},
        {R"(<S DiskErrorAlarmEnableFlag="true" />)", false},
    };
    for (const Case& c : cases) {
        DiskAlarmSourceParam source;
        // Reading succeeds for both spellings. The second one is simply an attribute the mapper
        // does not look for, so the flag counts as missing and reads false.
        ASSERT_TRUE(read<DiskAlarmSourceParamXml>(c.xml, source));
        EXPECT_EQ(source.getDiskErrorlAlarmEnableFlag(), c.expected) << c.xml;
    }
}

TEST(RecorderAlarmSourceXmlTest, MissingChildrenKeepTheirRecordsWhileAttributesReadAsZero)
{
    // Every attribute gets a value other than the one expected after the read, so a field that was
    // left alone would be noticed. SourceType is 7 and must become 0, not the 1 that a new input
    // source starts with.
    IOAlarmInSourceParam input;
    input.setSourceType(7);
    input.setSourceName("door");
    input.setEnableFlag(true);
    input.setAlarmInterval(30);
    input.setValidLevel(1);
    input.setAlarmTime(scheduleOf(2));
    ASSERT_TRUE(read<IOAlarmInSourceParamXml>("<S />", input));
    EXPECT_EQ(input.getSourceType(), 0);
    EXPECT_EQ(input.getSourceName(), "");
    EXPECT_FALSE(input.getEnableFlag());
    EXPECT_EQ(input.getAlarmInterval(), 0);
    EXPECT_EQ(input.getValidLevel(), 0);
    // The size is asserted first because the next line indexes the first entry. Week day 2 is the
    // one set before the read, which shows that the missing AlarmTime child did not clear the
    // schedule.
    ASSERT_EQ(input.getAlarmTime().getScheduleTimeList().size(), 1u);
    EXPECT_EQ(input.getAlarmTime().getScheduleTimeList()[0].getWeekDay(), 2);

    // An "AlarmTime" without "ScheduleTimeList" is an empty schedule.
    ASSERT_TRUE(read<IOAlarmInSourceParamXml>("<S><AlarmTime /></S>", input));
    // Here the child is present, so it is read and replaces the entry that survived the previous
    // read.
    EXPECT_TRUE(input.getAlarmTime().getScheduleTimeList().empty());

    // The same rule for a child that only this source has: sensitivity 4 survives a text without
    // MotionDetectionParam, and a text that has the child replaces it with 9.
    MotionDetectSourceParam motion;
    MotionDetectionParamV2 parameters;
    parameters.setSensitivity(4);
    motion.setMotionDetectionParam(parameters);
    ASSERT_TRUE(read<MotionDetectSourceParamXml>(R"(<S SourceID="3" />)", motion));
    EXPECT_EQ(motion.getSourceID(), 3);
    EXPECT_EQ(motion.getMotionDetectionParam().getSensitivity(), 4);
    ASSERT_TRUE(read<MotionDetectSourceParamXml>(R"(<S><MotionDetectionParam Sensitivity="9" /></S>)", motion));
    EXPECT_EQ(motion.getMotionDetectionParam().getSensitivity(), 9);
}

TEST(RecorderAlarmSourceXmlTest, CommonPartRefusesTheSourcesBuiltOnIt)
{
    // A disk source includes the common part, but the common mapper must not accept it: the text
    // would carry none of the disk attributes.
    DiskAlarmSourceParam disk;
    EXPECT_EQ(flat(writtenAny<AlarmSourceParamXml>(disk, "S")), "(refused)");
    EXPECT_FALSE(readAny<AlarmSourceParamXml>(R"(<S SourceID="4" />)", disk));
    // A refused read must not touch the record. SourceID stays 0 instead of the 4 in the text, and
    // SourceType stays 3 instead of the 0 that a missing attribute would give.
    EXPECT_EQ(disk.getSourceID(), 0);
    EXPECT_EQ(disk.getSourceType(), 3);
    // The same text and record pass through the disk source's own mapper, so the refusal above
    // depends on the pairing of mapper and record and not on the text.
    EXPECT_TRUE(readAny<DiskAlarmSourceParamXml>(R"(<S SourceID="4" />)", disk));
    EXPECT_EQ(disk.getSourceID(), 4);
}
