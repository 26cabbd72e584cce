/*
 * Checks the XML of record queries: the condition, the query info, the result with its time
 * segments and the summary. After the default texts, the tests read short elements over records
 * filled beforehand. Three outcomes are told apart: a missing attribute resets its field, a
 * missing list empties its field, and a missing single child leaves its field unchanged.
 */
#include "DomainXml/Storage/RecordQueryXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using storage_test::zeroQueryInfo;

TEST(RecordQueryXmlTest, DefaultElements)
{
    expectDefaults({
        {"RecordQueryCondition",
         "<RecordQueryCondition DeviceId=\"\" DeviceIp=\"\" ChannelId=\"0\" RecordBeginTime=\"0\" RecordEndTime=\"0\" "
         "RecordSegmentInterval=\"0\" RecordQueryTimePrecision=\"0\" LockFlag=\"false\" AlarmFlag=\"false\">\n" +
             zeroTime("StructRecordBeginTime") + zeroTime("StructRecordEndTime") +
             "\t<AlarmExTypeList />\n</RecordQueryCondition>\n"},
        {"RecordQueryInfo",
         "<RecordQueryInfo ChannelId=\"0\" DeviceId=\"\" DeviceIp=\"\" RecordSegmentInterval=\"0\" LockFlag=\"false\" "
         "RecordQueryTimePrecision=\"0\" Type=\"0\">\n" +
             zeroQueryInfo() + "</RecordQueryInfo>\n"},
        {"RecordQueryResult", "<RecordQueryResult>\n\t<RecordTimeSegmentList />\n</RecordQueryResult>\n"},
        {"RecordSummaryInfo",
         "<RecordSummaryInfo DeviceId=\"\" DeviceIp=\"\" ChannelId=\"0\" RecordBeginTime=\"0\" RecordEndTime=\"0\">\n" +
             zeroTime("RecordBeginTimeStruct") + zeroTime("RecordEndTimeStruct") + "</RecordSummaryInfo>\n"},
    });
}

TEST(RecordQueryXmlTest, ConditionKeepsBothFormsOfATimeApart)
{
    RecordQueryCondition start;
    start.setAlarmExTypeList({AlarmExType(), AlarmExType()});
    // The number and the structure are given unrelated values, 100 against hour 7 of 2024, so that
    // a reader filling one from the other would fail. The two alarm types in start must also
    // disappear.
    const RecordQueryCondition c = readFrom<RecordQueryConditionXml>(
        "<C RecordBeginTime=\"100\" LockFlag=\"TRUE\"><StructRecordBeginTime Year=\"2024\" Hour=\"7\" /></C>", start);
    EXPECT_EQ(c.getRecordBeginTime(), 100);
    EXPECT_EQ(c.getStructRecordBeginTime().getYear(), 2024);
    EXPECT_EQ(c.getStructRecordBeginTime().getHour(), 7);
    EXPECT_TRUE(c.getLockFlag());
    EXPECT_TRUE(c.getAlarmExTypeList().empty()) << "a missing AlarmExTypeList empties the list";

    // Items are taken by position under AlarmExTypeList whatever their tag, so Other counts as the
    // second alarm type. The list element itself is found by name.
    const RecordQueryCondition types = readFrom<RecordQueryConditionXml>(
        "<C><AlarmExTypeList><AlarmExType MajorType=\"2\" MinorType=\"5\" AlarmExTypeName=\"io\" />"
        "<Other MajorType=\"3\" /></AlarmExTypeList></C>");
    // Stops the test on a wrong size, because the next lines index both items.
    ASSERT_EQ(types.getAlarmExTypeList().size(), 2u);
    EXPECT_EQ(types.getAlarmExTypeList()[0].getMinorType(), 5);
    EXPECT_EQ(types.getAlarmExTypeList()[0].getAlarmExTypeName(), "io");
    EXPECT_EQ(types.getAlarmExTypeList()[1].getMajorType(), 3);
}

TEST(RecordQueryXmlTest, ResultSegmentsStandOnlyInTheirList)
{
    RecordQueryResult start;
    start.setRecordTimeSegmentList({RecordTimeSegment()});
    // A result without the list element does not keep the segment from start.
    EXPECT_TRUE(readFrom<RecordQueryResultXml>("<R />", start).getRecordTimeSegmentList().empty());
    // A segment placed directly under the root is ignored, and the old segment is cleared as well,
    // because only the children of RecordTimeSegmentList are read.
    EXPECT_TRUE(readFrom<RecordQueryResultXml>("<R><RecordTimeSegment RecordDataLength=\"4\" /></R>", start)
                    .getRecordTimeSegmentList()
                    .empty());
    // Each of the three children sets a different attribute, so the checks prove both the order of
    // the items and that the tag Other is accepted.
    const RecordQueryResult r = readFrom<RecordQueryResultXml>(
        "<R><RecordTimeSegmentList><RecordTimeSegment RecordDataLength=\"4\" /><RecordTimeSegment Lock=\"true\" />"
        "<Other VideoEncoderType=\"9\" /></RecordTimeSegmentList></R>");
    ASSERT_EQ(r.getRecordTimeSegmentList().size(), 3u);
    EXPECT_EQ(r.getRecordTimeSegmentList()[0].getRecordDataLength(), 4);
    EXPECT_TRUE(r.getRecordTimeSegmentList()[1].getLock());
    EXPECT_EQ(r.getRecordTimeSegmentList()[2].getVideoEncoderType(), 9);
}

TEST(RecordQueryXmlTest, MissingChildrenKeepTheirFieldsWhileMissingNumbersReadAsZero)
{
    RecordSummaryInfo summary;
    TimeStruct moment;
    moment.setYear(2023);
    summary.setRecordBeginTimeStruct(moment);
    summary.setRecordBeginTime(55);
    // The begin time is held twice and the two forms part ways here: the number 55 falls to 0 with
    // its attribute missing, while the year 2023 stays because its child is missing.
    const RecordSummaryInfo s = readFrom<RecordSummaryInfoXml>("<S DeviceId=\"d\" />", summary);
    EXPECT_EQ(s.getRecordBeginTimeStruct().getYear(), 2023);
    EXPECT_EQ(s.getRecordBeginTime(), 0);
    EXPECT_EQ(s.getDeviceId(), "d");

    RecordQueryInfo info;
    QueryInfo query;
    query.setMajorType(6);
    info.setQueryInfo(query);
    info.setDeviceId("old");
    info.setLockFlag(true);
    // Texts and flags follow the same rule as numbers, so "old" and true are both reset. Only the
    // nested QueryInfo outlives the read.
    const RecordQueryInfo i = readFrom<RecordQueryInfoXml>("<I Type=\"3\" />", info);
    EXPECT_EQ(i.getQueryInfo().getMajorType(), 6);
    EXPECT_EQ(i.getDeviceId(), "");
    EXPECT_FALSE(i.getLockFlag());
    EXPECT_EQ(i.getType(), 3);
}
