/*
 * Checks how query and task records are written to XML and read back. The one-number records show
 * exact attribute names and resets, and the query shows that its time children are kept when
 * absent while its attributes are cleared.
 */
#include "DomainXml/Storage/QueryTaskXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using storage_test::zeroQueryInfo;

TEST(QueryTaskXmlTest, DefaultElements)
{
    expectDefaults({
        {"QueryInfo", zeroQueryInfo(0)},
        {"QueryResult", "<QueryResult BeginIndex=\"0\" EndIndex=\"0\" TotalSize=\"0\" />\n"},
        {"QueryHandle", "<QueryHandle Id=\"0\" />\n"},
        {"TaskId", "<TaskId TaskId=\"0\" />\n"},
    });
}

TEST(QueryTaskXmlTest, OneNumberRecords)
{
    QueryHandle handle;
    handle.setId(42);
    EXPECT_EQ(written<QueryHandleXml>(handle, "QueryHandle"), "<QueryHandle Id=\"42\" />\n");
    QueryHandle other;
    other.setId(43);
    // Items are written in vector order, each under the record's own name.
    EXPECT_EQ(writtenList<QueryHandleXml>(std::vector<QueryHandle>{handle, other}, "QueryHandleList"),
              "<QueryHandleList>\n\t<QueryHandle Id=\"42\" />\n\t<QueryHandle Id=\"43\" />\n</QueryHandleList>\n");
    // The handle holds 42, so the 0 shows that an absent Id resets it. Negative numbers are read
    // unchanged.
    EXPECT_EQ(readFrom<QueryHandleXml>("<Q />", handle).getId(), 0);
    EXPECT_EQ(readFrom<QueryHandleXml>("<Q Id=\"-3\" />").getId(), -3);

    TaskId task;
    task.setTaskId(7);
    EXPECT_EQ(written<TaskIdXml>(task, "TaskId"), "<TaskId TaskId=\"7\" />\n");
    EXPECT_EQ(readFrom<TaskIdXml>("<T Id=\"7\" />", task).getTaskId(), 0) << "never \"Id\"";
}

TEST(QueryTaskXmlTest, QueryInfoTimes)
{
    // Both times and the device are set beforehand. The first text names none of them: the times
    // keep 2020, but the device becomes empty.
    QueryInfo start;
    TimeStruct begin;
    begin.setYear(2020);
    start.setBeginTime(begin);
    start.setEndTime(begin);
    start.setDeviceId("dev");
    const QueryInfo kept = readFrom<QueryInfoXml>("<Q ChannelId=\"5\" />", start);
    EXPECT_EQ(kept.getBeginTime().getYear(), 2020);
    EXPECT_EQ(kept.getEndTime().getYear(), 2020);
    EXPECT_EQ(kept.getDeviceId(), "");
    EXPECT_EQ(kept.getChannelId(), 5);

    // When a child occurs twice the first one counts, so the begin year is 2001. The absent
    // EndTime still keeps 2020.
    const QueryInfo first =
        readFrom<QueryInfoXml>("<Q><BeginTime Year=\"2001\" /><BeginTime Year=\"2002\" /></Q>", start);
    EXPECT_EQ(first.getBeginTime().getYear(), 2001);
    EXPECT_EQ(first.getEndTime().getYear(), 2020);
}
