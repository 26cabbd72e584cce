// The disk and network alarm parameters: their elements, and their lists emptied when
// missing.

#include "DomainXml/Alarm/DiskNetworkAlarmParameterXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Checks how disk and network alarm records travel to XML and back through their mappers. A record
// is written and its flattened text compared whole, so attribute order, child order and the form
// of empty lists are all part of the expectation. For reading, a record is first filled with
// values other than its defaults, since only then does a zero or an empty list afterwards prove
// that the read reset it. The tests share no state and can run in any order.
TEST(DiskNetworkAlarmParameterXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(flat(written<DiskAlarmParamXml>(DiskAlarmParam(), "DiskAlarmParam")),
              R"(<DiskAlarmParam DiskFullAlarmCheckFlag="false" MaxDiskPercent="0" MinDiskPercent="0")"
              R"( DiskErrorAlarmCheckFlag="false" />)");
    EXPECT_EQ(flat(written<DiskAlarmParamV2Xml>(DiskAlarmParamV2(), "DiskAlarmParamV2")),
              R"(<DiskAlarmParamV2 Interval="0" AlarmThreshold="0" AlarmEnableFlag="false">)"
              R"(<AlarmOutActionList /><AlarmPTZActionList /></DiskAlarmParamV2>)");
    EXPECT_EQ(flat(written<NetworkAlarmParamXml>(NetworkAlarmParam(), "NetworkAlarmParam")),
              R"(<NetworkAlarmParam Interval="0"><NetworkAlarmEventList /></NetworkAlarmParam>)");
}

TEST(DiskNetworkAlarmParameterXmlTest, ReadingEmptiesMissingListsAndZeroesMissingAttributes)
{
    DiskAlarmParamV2 disk;
    disk.setInterval(5);
    disk.setAlarmOutActionList(std::vector<AlarmOutAction>(2));
    disk.setAlarmPTZActionList(std::vector<AlarmPTZAction>(1));
    // The element has neither attributes nor children, yet the read must succeed and clear the
    // held interval of 5 and the lists of two and one items.
    ASSERT_TRUE(read<DiskAlarmParamV2Xml>("<D />", disk));
    EXPECT_EQ(disk.getInterval(), 0);
    EXPECT_TRUE(disk.getAlarmOutActionList().empty());
    EXPECT_TRUE(disk.getAlarmPTZActionList().empty());

    // Either order; of two children with one tag only the first is read.
    ASSERT_TRUE(read<DiskAlarmParamV2Xml>(
        R"(<D><AlarmPTZActionList><P PtzId="4" /></AlarmPTZActionList><AlarmOutActionList><O /></AlarmOutActionList>)"
        R"(<AlarmPTZActionList><P /><P /></AlarmPTZActionList></D>)",
        disk));
    // The first PTZ list holds one item with PtzId 4 and the second holds two. A size of 1 shows
    // that the second neither replaced the first nor was added to it.
    ASSERT_EQ(disk.getAlarmPTZActionList().size(), 1u);
    EXPECT_EQ(disk.getAlarmPTZActionList()[0].getPtzId(), 4);
    EXPECT_EQ(disk.getAlarmOutActionList().size(), 1u);

    NetworkAlarmParam network;
    network.setNetworkAlarmEventList(std::vector<NetworkAlarmEvent>(3));
    ASSERT_TRUE(read<NetworkAlarmParamXml>(R"(<N Interval="7" />)", network));
    EXPECT_EQ(network.getInterval(), 7);
    // The three held events must go although the same read takes Interval 7 from its attribute: a
    // present attribute does not protect a missing list.
    EXPECT_TRUE(network.getNetworkAlarmEventList().empty());

    DiskAlarmParam checks;
    checks.setDiskFullAlarmCheckFlag(true);
    checks.setMaxDiskPercent(90);
    ASSERT_TRUE(read<DiskAlarmParamXml>("<D />", checks));
    // Writing both records under the same tag compares every printed attribute at once, so the
    // held flag and the 90 percent must be back at false and 0.
    EXPECT_EQ(flat(written<DiskAlarmParamXml>(checks, "D")), flat(written<DiskAlarmParamXml>(DiskAlarmParam(), "D")));
}

TEST(DiskNetworkAlarmParameterXmlTest, NetworkParametersNestTheirEvents)
{
    NetworkAlarmParam network;
    network.setInterval(10);
    network.setNetworkAlarmEventList(std::vector<NetworkAlarmEvent>(2));
    // SourceType 5 is set nowhere in this test; it comes from the source inside a newly made
    // event.
    EXPECT_EQ(flat(written<NetworkAlarmParamXml>(network, "NetworkAlarmParam")),
              R"(<NetworkAlarmParam Interval="10"><NetworkAlarmEventList>)"
              R"(<NetworkAlarmEvent><NetworkAlarmSourceParam SourceType="5" SourceID="0" SourceName="")"
              R"( EnableFlag="false" AlarmInterval="0"><AlarmTime><ScheduleTimeList /></AlarmTime>)"
              R"(</NetworkAlarmSourceParam><AlarmLinkageParamList /><PTZActionParamList /></NetworkAlarmEvent>)"
              R"(<NetworkAlarmEvent><NetworkAlarmSourceParam SourceType="5" SourceID="0" SourceName="")"
              R"( EnableFlag="false" AlarmInterval="0"><AlarmTime><ScheduleTimeList /></AlarmTime>)"
              R"(</NetworkAlarmSourceParam><AlarmLinkageParamList /><PTZActionParamList /></NetworkAlarmEvent>)"
              R"(</NetworkAlarmEventList></NetworkAlarmParam>)");
}
