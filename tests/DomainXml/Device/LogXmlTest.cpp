#include "DomainXml/Device/LogXml.h"

#include "DomainXml/Network/MapperFamilyTestSupport.h"

#include <gtest/gtest.h>

using namespace family_test;

TEST(LogXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<LogInfoXml>(LogInfo(), "LogInfo"),
              "<LogInfo DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" UserName=\"\" MajorType=\"0\" MinorType=\"0\" "
              "LogData=\"\" OldParamInfo=\"\" NewParamInfo=\"\">\n"
              "\t<LogTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
              "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
              "</LogInfo>\n");
    EXPECT_EQ(written<LogQueryResultXml>(LogQueryResult(), "LogQueryResult"),
              "<LogQueryResult>\n\t<LogInfoList />\n</LogQueryResult>\n");
    EXPECT_EQ(written<LogRequestParamXml>(LogRequestParam(), "LogRequestParam"),
              "<LogRequestParam DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" UserName=\"\" SelectMode=\"0\" MajorType=\"0\" "
              "MinorType=\"0\">\n"
              "\t<StartTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
              "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
              "\t<EndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
              "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
              "</LogRequestParam>\n");
}

TEST(LogXmlTest, ReadersKeepMissingTimesAndEmptyMissingLists)
{
    LogRequestParam request;
    TimeStruct start;
    start.setYear(2020);
    request.setStartTime(start);
    request.setUserName("u");
    ASSERT_TRUE(read<LogRequestParamXml>("<LogRequestParam />", request));
    EXPECT_EQ(request.getStartTime().getYear(), 2020);
    EXPECT_EQ(request.getUserName(), "");

    LogQueryResult result;
    result.setLogInfoList(std::vector<LogInfo>(2));
    ASSERT_TRUE(read<LogQueryResultXml>("<LogQueryResult />", result));
    EXPECT_TRUE(result.getLogInfoList().empty());
    ASSERT_TRUE(read<LogQueryResultXml>("<R><LogInfoList><A LogData=\"x\" /><B><LogTime Year=\"2021\" /></B></LogInfoList></R>",
                                        result));
    ASSERT_EQ(result.getLogInfoList().size(), 2u);
    EXPECT_EQ(result.getLogInfoList()[0].getLogData(), "x");
    EXPECT_EQ(result.getLogInfoList()[1].getLogTime().getYear(), 2021);
}

TEST(LogXmlTest, LogInfoListForm)
{
    std::vector<LogInfo> entries(3);
    entries[2].setCameraId(3);
    DomainVectorContainer<LogInfo> list;
    ASSERT_TRUE(readList<LogInfoXml>(writtenList<LogInfoXml>(entries, "LogInfoList"), list));
    ASSERT_EQ(list.elements.size(), 3u);
    EXPECT_EQ(list.elements[2].getCameraId(), 3);
}

TEST(LogXmlTest, Registered)
{
    expectFamilyRegistered(registerLogXml, 2);
}
