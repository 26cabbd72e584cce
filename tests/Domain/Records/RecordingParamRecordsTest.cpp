// Recording parameter records: table rows (with the two records of other families they
// hold), the set of record data texts, the narrow and the wide numbers, and the queries
// that embed the common query conditions.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/RecordingParamRecords.h"

#include <type_traits>

using factory_rows::row;

// Passes the recording parameter types to the row check, including two that belong to other
// families but are held by records here. The later tests pick out what a copy could lose: the
// order and uniqueness of a text set, the width of numbers, and the type numbers of nested
// records. Most follow the same path, filling a record, copying it and reading the copy. The
// nested test also resets one source after copying, to show that the copy stands alone.
TEST(RecordingParamRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<WritePolicy>(403, "WritePolicy"),
        row<UploadPolicy>(362, "UploadPolicy"),
        row<SpacePolicy>(335, "SpacePolicy"),
        row<SavePolicy>(301, "SavePolicy"),
        row<ScheduleWeek>(308, "ScheduleWeek"),
        row<ScheduleRecordPolicy>(305, "ScheduleRecordPolicy"),
        row<ScheduleRecordParam>(304, "ScheduleRecordParam"),
        row<ManualRecord>(808, "ManualRecord"),
        row<ManualRecordParameter>(174, "ManualRecordParameter"),
        row<ManualRecordPolicy>(175, "ManualRecordPolicy"),
        row<ManualRecordStatus>(176, "ManualRecordStatus"),
        row<RecordFile>(273, "RecordFile"),
        row<RecordFileEx>(274, "RecordFileEx"),
        row<RecordFileSearchParam>(275, "RecordFileSearchParam"),
        row<RecordBackupParam>(270, "RecordBackupParam"),
        row<RecordDirSpaceInfo>(272, "RecordDirSpaceInfo"),
        row<RecordQueryCondition>(280, "RecordQueryCondition"),
        row<RecordQueryInfo>(1119, "RecordQueryInfo"),
        row<RecordQueryResult>(412, "RecordQueryResult"),
        row<RecordTimeSegment>(413, "RecordTimeSegment"),
        row<RecordSummaryInfo>(286, "RecordSummaryInfo"),
        row<DeviceRecordStatReport>(113, "DeviceRecordStatReport"),
        row<RecordQualityParam>(279, "RecordQualityParam"),
        row<RecordStreamCtrlInfo>(284, "RecordStreamCtrlInfo"),
        row<RecordStreamResponseInfo>(285, "RecordStreamResponseInfo"),
        row<PlayException>(222, "PlayException"),
        // Held by the records above, defined with their own families.
        row<AlarmExType>(4, "AlarmExType"),
        row<AudioEncodeQuality>(33, "AudioEncodeQuality"),
    });
}

TEST(RecordingParamRecords, RecordDataIsASortedSetOfTexts)
{
    DeviceRecordStatReport report;
    // Five texts go in and four come out, because "b" is given twice. "ab" lands between "a" and
    // "b", since a text sorts after its own prefix and the first letter decides against "b".
    report.setRecordDataList({"b", "B", "a", "b", "ab"});
    // The check below takes begin() and end() from two separate getter calls on this copy. That
    // works only while the getter returns a reference to the stored set; returning by value would
    // give iterators into two different sets.
    const DeviceRecordStatReport copy(report);
    // Each text once, in ascending byte order: capitals before small letters.
    EXPECT_EQ(std::vector<std::string>(copy.getRecordDataList().begin(), copy.getRecordDataList().end()),
              (std::vector<std::string>{"B", "a", "ab", "b"}));
}

TEST(RecordingParamRecords, NarrowAndWideNumbersKeepTheirValues)
{
    // The value 65535 would also fit a wider type, so the width needs this separate check.
    static_assert(std::is_same<decltype(UploadPolicy().getUploadServerPort()), uint16_t>::value, "port is 16 bits");
    UploadPolicy upload;
    upload.setUploadServerPort(65535);
    EXPECT_EQ(UploadPolicy(upload).getUploadServerPort(), 65535);

    SpacePolicy space;
    // Both numbers have a fractional part that binary floats hold exactly. Stored as integers they
    // would come back as 62 and 0.
    space.setScheduleRecordDiskSizePercent(62.5f);
    space.setAlarmRecordDiskSizePercent(0.25f);
    const SpacePolicy spaceCopy(space);
    EXPECT_FLOAT_EQ(spaceCopy.getScheduleRecordDiskSizePercent(), 62.5f);
    EXPECT_FLOAT_EQ(spaceCopy.getAlarmRecordDiskSizePercent(), 0.25f);

    // Each size breaks a different kind of narrowing. 2^31 is one above the largest signed 32-bit
    // number, 2^40 + 7 would shrink to 7 if cut to 32 bits, INT64_MAX needs the full width, and -1
    // shows that the sign is kept.
    const int64_t sizes[] = {int64_t(1) << 31, (int64_t(1) << 40) + 7, INT64_MAX, -1};
    RecordDirSpaceInfo space64;
    space64.setTotalSpace(sizes[0]);
    space64.setFreeSpace(sizes[1]);
    space64.setActualUseableSpace(sizes[2]);
    space64.setRecordFileSize(sizes[3]);
    const RecordDirSpaceInfo copied(space64);
    RecordDirSpaceInfo assigned;
    assigned = space64;
    // Runs the same checks on the copied and the assigned record. The cast is needed because the
    // entries of a braced list must share one type, and the address of the non-const record would
    // otherwise differ from that of the const one.
    for (const RecordDirSpaceInfo* r : {&copied, static_cast<const RecordDirSpaceInfo*>(&assigned)}) {
        EXPECT_EQ(r->getDomainType(), 272);
        EXPECT_EQ(r->getTotalSpace(), sizes[0]);
        EXPECT_EQ(r->getFreeSpace(), sizes[1]);
        EXPECT_EQ(r->getActualUseableSpace(), sizes[2]);
        EXPECT_EQ(r->getRecordFileSize(), sizes[3]);
    }
}

TEST(RecordingParamRecords, NestedRecordsKeepTheirOwnNumbers)
{
    RecordQueryInfo query;
    QueryInfo common;
    common.setChannelId(5);
    TimeStruct begin;
    begin.setYear(2030);
    common.setBeginTime(begin);
    query.setQueryInfo(common);
    RecordQueryCondition condition;
    AlarmExType kind;
    kind.setAlarmExTypeName("motion");
    condition.setAlarmExTypeList({kind});
    // Left at its defaults on purpose: the numbers expected for its video and audio settings have
    // to come from its own nested members.
    RecordQualityParam quality;
    RecordStreamCtrlInfo control;
    control.setPlayExceptionList({PlayException()});

    const RecordQueryInfo queryCopy(query);
    const RecordQueryCondition conditionCopy(condition);
    const RecordQualityParam qualityCopy(quality);
    const RecordStreamCtrlInfo controlCopy(control);
    // Replacing the source's conditions after the copy was made means that channel 5 and year 2030
    // can only be found if the copy holds its own values.
    query.setQueryInfo(QueryInfo());

    EXPECT_EQ(queryCopy.getQueryInfo().getDomainType(), 1111);
    EXPECT_EQ(queryCopy.getQueryInfo().getChannelId(), 5);
    EXPECT_EQ(queryCopy.getQueryInfo().getBeginTime().getDomainType(), 352);
    EXPECT_EQ(queryCopy.getQueryInfo().getBeginTime().getYear(), 2030);
    // The size is asserted before the first entry is indexed, here and for the exception list
    // below.
    ASSERT_EQ(conditionCopy.getAlarmExTypeList().size(), 1u);
    EXPECT_EQ(conditionCopy.getAlarmExTypeList()[0].getDomainType(), 4);
    EXPECT_EQ(conditionCopy.getAlarmExTypeList()[0].getAlarmExTypeName(), "motion");
    // The audio setting is its own class, not the intercom's audio format (36).
    EXPECT_EQ(qualityCopy.getVideoEncodeQuality().getDomainType(), 375);
    EXPECT_EQ(qualityCopy.getAudioEncodeQuality().getDomainType(), 33);
    ASSERT_EQ(controlCopy.getPlayExceptionList().size(), 1u);
    EXPECT_EQ(controlCopy.getPlayExceptionList()[0].getDomainType(), 222);
}
