// Log and device state records: table rows, the query conditions held as a member with
// their own number beside the log query's own fields, lists copied and replaced whole.

#include "Domain/Records/DeviceWorkState.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/LogDeviceStateRecords.h"
#include "Domain/Records/LogRequestParam.h"

#include <type_traits>

using factory_rows::row;

// Log and work state classes are made by the factories first. The later tests fill records by hand
// and compare what arrives after assignment or copying. Both mix single nested records with lists,
// and use different values where two fields could be confused.
TEST(LogDeviceStateRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<LogRequestParam>(171, "LogRequestParam"),
        row<LogQueryInfo>(1113, "LogQueryInfo"),
        row<LogQueryResult>(1114, "LogQueryResult"),
        row<LogInfo>(168, "LogInfo"),
        row<DeviceWorkState>(122, "DeviceWorkState"),
        row<CpuStatistic>(84, "CpuStatistic"),
        row<MemStatistic>(181, "MemStatistic"),
        row<ConfigChangeFlag>(83, "ConfigChangeFlag"),
        row<ResponseInfo>(291, "ResponseInfo"),
        row<Response>(415, "Response"),
    });
}

// The query holds its common conditions as a nested record and does not inherit them, so both have
// a domain number and a channel of their own.
TEST(LogDeviceStateRecords, QueryConditionsAreAMemberWithTheirOwnNumber)
{
    LogQueryInfo query;
    EXPECT_EQ(query.getDomainType(), 1113);
    EXPECT_EQ(query.getQueryInfo().getDomainType(), 1111);
    // The begin time lies two levels down and still answers with its own number, 352.
    EXPECT_EQ(query.getQueryInfo().getBeginTime().getDomainType(), 352);

    QueryInfo common;
    common.setChannelId(4);
    // The year is set before the time goes into the conditions, and the conditions before they go
    // into the query, so 2024 has to travel through both levels.
    TimeStruct begin;
    begin.setYear(2024);
    common.setBeginTime(begin);
    query.setQueryInfo(common);
    query.setChannelId(9);   // its own field, apart from the member's
    query.setUserName("admin");
    query.setMinorType(3);

    LogQueryInfo target;
    target = query;
    EXPECT_EQ(target.getDomainType(), 1113);
    EXPECT_EQ(target.getQueryInfo().getDomainType(), 1111);
    EXPECT_EQ(target.getQueryInfo().getChannelId(), 4);
    EXPECT_EQ(target.getQueryInfo().getBeginTime().getYear(), 2024);
    // Channel 9 here and channel 4 in the member show that neither value overwrote the other.
    EXPECT_EQ(target.getChannelId(), 9);
    EXPECT_EQ(target.getUserName(), "admin");
    EXPECT_EQ(target.getMinorType(), 3);

    LogQueryResult full;
    full.setLogInfoList(std::vector<LogInfo>(2));
    // Assigning an empty result must remove the two entries already held; a merge would leave
    // them.
    full = LogQueryResult();
    EXPECT_TRUE(full.getLogInfoList().empty());
}

TEST(LogDeviceStateRecords, WorkStateCopiesEveryListEntry)
{
    static_assert(std::is_same<decltype(CpuStatistic().getCpuStatus()), uint8_t>::value, "one byte");
    const DeviceWorkState fresh;
    EXPECT_EQ(fresh.getCpuStatistic().getCpuPercent(), 0.0f);
    EXPECT_EQ(fresh.getCpuStatistic().getCpuStatus(), 0);
    // The bitwise OR is zero only when both sizes are zero, so one check covers the pair.
    EXPECT_EQ(fresh.getMemStatistic().getMemTotalSize() | fresh.getMemStatistic().getMemFreeSize(), 0);
    EXPECT_TRUE(fresh.getDiskStatisticList().empty() && fresh.getVideoChannelStatisticList().empty() &&
                fresh.getAlarmInStatisticList().empty() && fresh.getAlarmOutStatisticList().empty());

    CpuStatistic cpu;
    // 255 is the largest value a byte holds; a signed byte would typically give back -1.
    cpu.setCpuStatus(255);
    DeviceWorkState state;
    state.setCpuStatistic(cpu);
    // The lists get the sizes 2, 3, 1 and 4, all different, so a copy that mixed up two of them
    // would show a wrong count.
    state.setDiskStatisticList(std::vector<DiskStatistic>(2));
    state.setVideoChannelStatisticList(std::vector<VideoChannelStatistic>(3));
    state.setAlarmInStatisticList(std::vector<AlarmInStatistic>(1));
    state.setAlarmOutStatisticList(std::vector<AlarmOutStatistic>(4));
    const DeviceWorkState copy(state);
    EXPECT_EQ(copy.getCpuStatistic().getCpuStatus(), 255);
    EXPECT_EQ(copy.getDiskStatisticList().size(), 2u);
    EXPECT_EQ(copy.getVideoChannelStatisticList().size(), 3u);
    EXPECT_EQ(copy.getAlarmInStatisticList().size(), 1u);
    EXPECT_EQ(copy.getAlarmOutStatisticList().size(), 4u);
}
