/*
 * Covers the XML form of log entries, log queries and their results. The exact default texts fix
 * attribute order and the place of the nested time elements. Reads into prefilled records then
 * show that a missing nested record is kept, a missing list is emptied and a missing attribute
 * goes back to its default. The deepest case follows a time inside a query inside another query
 * record.
 */
#include "DomainXml/Device/LogXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(LogXmlTest, DefaultRecordsPrintExactly)
{
    // Attributes stand in the opening tag and the time follows as a child, so LogTime comes after
    // LogData and the parameter texts wherever the field is declared. Even an unset time prints
    // all ten of its attributes.
    EXPECT_EQ(written<LogInfoXml>(LogInfo(), "LogInfo"),
              "<LogInfo DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" UserName=\"\" MajorType=\"0\" MinorType=\"0\" "
              "LogData=\"\" OldParamInfo=\"\" NewParamInfo=\"\">\n"
              "\t<LogTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
              "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
              "</LogInfo>\n");
    EXPECT_EQ(written<LogQueryResultXml>(LogQueryResult(), "LogQueryResult"),
              "<LogQueryResult>\n\t<LogInfoList />\n</LogQueryResult>\n");
    // Two children of the same time type are told apart only by their tags, StartTime and EndTime.
    EXPECT_EQ(written<LogRequestParamXml>(LogRequestParam(), "LogRequestParam"),
              "<LogRequestParam DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" UserName=\"\" SelectMode=\"0\" MajorType=\"0\" "
              "MinorType=\"0\">\n"
              "\t<StartTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
              "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
              "\t<EndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
              "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
              "</LogRequestParam>\n");
}

TEST(LogXmlTest, QueryInfoStandsAsAChild)
{
    // The inner and outer records share attribute names such as ChannelId, SelectMode and
    // MajorType. Keeping the query as a child element, not merged into the parent's attributes, is
    // what lets both sets exist at once.
    EXPECT_EQ(written<LogQueryInfoXml>(LogQueryInfo(), "LogQueryInfo"),
              "<LogQueryInfo ChannelId=\"0\" UserName=\"\" SelectMode=\"0\" MajorType=\"0\" MinorType=\"0\">\n"
              "\t<QueryInfo RecordMode=\"0\" DeviceId=\"\" ChannelId=\"0\" SelectMode=\"0\" MajorType=\"0\" MinorType=\"0\" "
              "Precision=\"0\" RecordSegmentInterval=\"0\">\n"
              "\t\t<BeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
              "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
              "\t\t<EndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
              "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
              "\t</QueryInfo>\n"
              "</LogQueryInfo>\n");
    LogQueryInfo info;
    QueryInfo query;
    query.setDeviceId("dev");
    info.setQueryInfo(query);
    // MajorType is the one attribute the next text leaves out, so its 2 must turn into 0 while its
    // neighbours take the values given.
    info.setMajorType(2);
    ASSERT_TRUE(readSilent<LogQueryInfoXml>("<LogQueryInfo ChannelId=\"3\" UserName=\"u\" SelectMode=\"1\" MinorType=\"5\" />",
                                      info));
    EXPECT_EQ(info.getQueryInfo().getDeviceId(), "dev");  // missing child: kept
    EXPECT_EQ(info.getChannelId(), 3);
    EXPECT_EQ(info.getUserName(), "u");
    EXPECT_EQ(info.getSelectMode(), 1);
    EXPECT_EQ(info.getMajorType(), 0);
    EXPECT_EQ(info.getMinorType(), 5);
    // With the child present, the query is read like any other record: "dev" is cleared because
    // DeviceId is absent. ChannelId 9 belongs to the inner element alone; the outer one has no
    // such attribute and falls from 3 to 0.
    ASSERT_TRUE(readSilent<LogQueryInfoXml>("<L><QueryInfo ChannelId=\"9\"><BeginTime Year=\"2022\" /></QueryInfo></L>", info));
    EXPECT_EQ(info.getQueryInfo().getDeviceId(), "");
    EXPECT_EQ(info.getQueryInfo().getChannelId(), 9);
    EXPECT_EQ(info.getQueryInfo().getBeginTime().getYear(), 2022);
    EXPECT_EQ(info.getChannelId(), 0);
}

TEST(LogXmlTest, ReadersKeepMissingTimesAndEmptyMissingLists)
{
    // Puts a nested time and a plain attribute into one request, so that one read of an empty
    // element shows the year 2020 staying and the user name being cleared.
    LogRequestParam request;
    TimeStruct start;
    start.setYear(2020);
    request.setStartTime(start);
    request.setUserName("u");
    ASSERT_TRUE(readSilent<LogRequestParamXml>("<LogRequestParam />", request));
    EXPECT_EQ(request.getStartTime().getYear(), 2020);
    EXPECT_EQ(request.getUserName(), "");

    LogQueryResult result;
    // Two held entries make the emptying visible; with an empty list to begin with, the check
    // after the read would prove nothing.
    result.setLogInfoList(std::vector<LogInfo>(2));
    ASSERT_TRUE(readSilent<LogQueryResultXml>("<LogQueryResult />", result));
    EXPECT_TRUE(result.getLogInfoList().empty());
    // The entries differ in what they carry: the first has only an attribute, the second only a
    // nested time. Checking each by index shows that neither spills into the other, and that the
    // tags A and B do not matter.
    ASSERT_TRUE(readSilent<LogQueryResultXml>("<R><LogInfoList><A LogData=\"x\" /><B><LogTime Year=\"2021\" /></B></LogInfoList></R>",
                                        result));
    ASSERT_EQ(result.getLogInfoList().size(), 2u);
    EXPECT_EQ(result.getLogInfoList()[0].getLogData(), "x");
    EXPECT_EQ(result.getLogInfoList()[1].getLogTime().getYear(), 2021);
}

TEST(LogXmlTest, LogInfoListForm)
{
    std::vector<LogInfo> entries(3);
    // The last entry is the marked one, so losing or reordering an item between writing and
    // reading would show at index 2.
    entries[2].setCameraId(3);
    DomainVectorContainer<LogInfo> list;
    ASSERT_TRUE(readAny<LogInfoXml>(writtenList<LogInfoXml>(entries, "LogInfoList"), list));
    ASSERT_EQ(list.elements.size(), 3u);
    EXPECT_EQ(list.elements[2].getCameraId(), 3);
}

TEST(LogXmlTest, Registered)
{
    expectFamilyRegistered(registerLogXml, 3);
}
