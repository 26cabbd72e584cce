// The parameter records that command bodies nest or share an element name with, and
// their mappers: names, default elements, list forms and lenient reads.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Records/AlarmParams.h"
#include "Domain/Records/AudioInfo.h"
#include "Domain/Records/DeviceWorkState.h"
#include "Domain/Records/LiveVideoLayout.h"
#include "Domain/Records/LogRequestParam.h"
#include "Domain/Records/RS485Device.h"
#include "Domain/Records/RecordParams.h"
#include "Domain/Records/RegistrationParams.h"
#include "Domain/Records/TimeStruct.h"
#include "Domain/Records/VideoParams.h"

using namespace bodytest;

// Checks the parameter records that command bodies nest or share an element name with. The table
// gives each record's number, name and default element, with depth 1 where nested elements are
// compared by name only. Two entries stand out: AlarmOutId has number 5079 but its name decodes to
// 1106, and RecordPolicy starts with RecordMode 1 but reads 0 from an empty element. The tests
// after it cover nested times, kept and replaced members, number conversion and deep nesting.
BODY_SHAPE_TESTS(
    ParameterRecords,
    param<TimeStruct>(352, "TimeStruct",
                      R"(<TimeStruct TimeZone="0" DaylightSavingTime="0" Year="0" Month="0" Day="0" DayOfWeek="0")"
                      R"( Hour="0" Minute="0" Second="0" Milliseconds="0"/>)"),
    param<LogRequestParam>(171, "LogRequestParam",
                           R"(<LogRequestParam DeviceId="" DeviceIp="" CameraId="0" UserName="" SelectMode="0")"
                           R"( MajorType="0" MinorType="0"><StartTime/><EndTime/></LogRequestParam>)",
                           1),
    param<AudioInfo>(36, "AudioInfo",
                     R"(<AudioInfo FormatTag="0" Channels="0" SamplesPerSec="0" AvgBytesPerSec="0" BlockAlign="0")"
                     R"( BitsPerSample="0" CBSize="0" EncodeType="0"/>)"),
    param<DeviceAccessParam>(98, "DeviceAccessParam",
                             R"(<DeviceAccessParam LocalIp="" ControlPort="0" VideoTransferPort="0")"
                             R"( AudioTransferPort="0" HttpPort="0"/>)"),
    param<HeartbeatParam>(
        135, "HeartbeatParam",
        R"(<HeartbeatParam HeartbeatEnableFlag="false" HeartbeatServerIp="" HeartbeatServerPort="0")"
        R"( HeartbeatInterval="0" HeartbeatAckTimeout="0" HeartbeatTimeoutCount="0" IPProtoVer="0"/>)"),
    param<CpuStatistic>(84, "CpuStatistic", R"(<CpuStatistic CpuPercent="0.000000" CpuStatus="0"/>)"),
    param<MemStatistic>(181, "MemStatistic", R"(<MemStatistic MemTotalSize="0" MemFreeSize="0"/>)"),
    param<DiskStatistic>(127, "DiskStatistic",
                         R"(<DiskStatistic DiskId="0" DiskTotalSize="0" DiskFreeSize="0" DiskStatus="0"/>)"),
    param<VideoChannelStatistic>(371, "VideoChannelStatistic",
                                 R"(<VideoChannelStatistic CameraId="0" RecordStatus="0" CaptureStatus="0")"
                                 R"( SignalStatus="0" HardwareStatus="0" BitRate="0"/>)"),
    param<AlarmInStatistic>(11, "AlarmInStatistic",
                            R"(<AlarmInStatistic AlarmInId="0" AlarmInStatus="0" LastAlarmTime="0"/>)"),
    param<AlarmOutStatistic>(18, "AlarmOutStatistic",
                             R"(<AlarmOutStatistic AlarmOutId="0" AlarmOutStatus="0" LastAlarmTime="0"/>)"),
    param<DeviceWorkState>(
        122, "DeviceWorkState",
        R"(<DeviceWorkState><CpuStatistic CpuPercent="0.000000" CpuStatus="0"/>)"
        R"(<MemStatistic MemTotalSize="0" MemFreeSize="0"/><DiskStatisticList/>)"
        R"(<VideoChannelStatisticList/><AlarmInStatisticList/><AlarmOutStatisticList/></DeviceWorkState>)"),
    param<VideoEncodeQuality>(
        375, "VideoEncodeQuality",
        R"(<VideoEncodeQuality VideoSystem="0" FrameRate="0.000000" ImageFormatId="0" BitRateType="0")"
        R"( BitRate="0" Quant="0" IFrameInterval="0" EncodeType="0" Quality="0" CodingFlag="0"/>)"),
    param<ImageFormat>(143, "ImageFormat", R"(<ImageFormat ImageFormatId="0" ImageFormatName=""/>)"),
    param<VideoResolution>(386, "VideoResolution",
                           R"(<VideoResolution VideoHeight="0" VideoWidth="0" ResolutionName=""/>)"),
    param<RS485Device>(
        298, "RS485Device",
        R"(<RS485Device ComId="0" ComName="" BaudRate="0" DataBits="0" StopBits="0" Parity="0" FlowControl="0"/>)"),
    param<RecordInfo>(276, "RecordInfo",
                      R"(<RecordInfo DeviceId="" DeviceIp="" ChannelId="0" RecordBeginTime="0" RecordEndTime="0")"
                      R"( LockFile="false" Alarm="false"><RecordBeginTimeStruct/><RecordEndTimeStruct/></RecordInfo>)",
                      1),
    param<RecordState>(282, "RecordState", R"(<RecordState DeviceId="" ChannelId="0" State="0"/>)"),
    param<ScheduleTime>(414, "ScheduleTime", R"(<ScheduleTime WeekDay="0" StartTime="0" EndTime="0"/>)"),
    param<RecordTimeSegment>(413, "RecordTimeSegment",
                             R"(<RecordTimeSegment RecordDataLength="0" Lock="false" AlarmRecord="false")"
                             R"( VideoEncoderType="0"><RecordBeginTime/><RecordEndTime/></RecordTimeSegment>)",
                             1),
    param<SnapshotParameter>(
        323, "SnapshotParameter",
        R"(<SnapshotParameter Duration="0" Quality="0" Interval="0" ShootTimes="0">)"
        R"(<VideoResolution VideoHeight="0" VideoWidth="0" ResolutionName=""/></SnapshotParameter>)"),
    readsEmptyAs(param<RecordPolicy>(411, "RecordPolicy",
                                     R"(<RecordPolicy RecordOpenFlag="false" RecordMode="1" DeviceId="" ChannelId="0")"
                                     R"( StreamId="0" SaveDays="0" AudioOpenFlag="false" DiskGroupId="0">)"
                                     R"(<ScheduleTimeList/><SnapshotParameter/></RecordPolicy>)",
                                     1),
                 R"(<RecordPolicy RecordOpenFlag="false" RecordMode="0" DeviceId="" ChannelId="0")"
                 R"( StreamId="0" SaveDays="0" AudioOpenFlag="false" DiskGroupId="0">)"
                 R"(<ScheduleTimeList/><SnapshotParameter/></RecordPolicy>)"),
    param<AlarmInfoExQueryParam>(
        9, "AlarmInfoExQueryParam",
        R"(<AlarmInfoExQueryParam DeviceId="" DeviceIP="" SourceId="0" SelectMode="0" SourceName="")"
        R"( MajorType="0" MinorType="0" AlarmBeginTime="0" AlarmEndTime="0">)"
        R"(<AlarmBeginTimeStruct/><AlarmEndTimeStruct/></AlarmInfoExQueryParam>)",
        1),
    param<AlarmOutId>(5079, "AlarmOutId", R"(<AlarmOutId Id="0"/>)", -1, 1106),
    param<LiveVideoChannel>(162, "LiveVideoChannel", R"(<LiveVideoChannel DeviceID="" ChannelID="0"/>)"),
    param<LayoutWindow>(163, "LayoutWindow", R"(<LayoutWindow WinId="0"><LiveVideoChannelList/></LayoutWindow>)"),
    param<LiveVideoLayout>(166, "LiveVideoLayout",
                           R"(<LiveVideoLayout LayoutName="" UserName="" AccessControlType="0" LayoutMode="0")"
                           R"( LayoutWindowNum="0" CycleScanInterval="0"><LayoutWindowList/></LiveVideoLayout>)"));

TEST(ParameterRecords, EmbeddedTimesTakeTheTimeStructForm)
{
    LogRequestParam request;
    TimeStruct start;
    start.setYear(2026);
    start.setMonth(12);
    // A negative value shows that milliseconds are written with a sign, unlike the year and second
    // checked further down.
    start.setMilliseconds(-1);
    request.setStartTime(start);
    // The child is named after the field, StartTime, but has the full set of TimeStruct
    // attributes. The table cannot show them, since it compares LogRequestParam only to depth 1.
    EXPECT_EQ(childOf(written(request), "StartTime"),
              canon(R"(<StartTime TimeZone="0" DaylightSavingTime="0" Year="2026" Month="12" Day="0" DayOfWeek="0")"
                    R"( Hour="0" Minute="0" Second="0" Milliseconds="-1"/>)"));

    TimeStruct time;
    // Year and Second are reduced to unsigned 16 bits: 70000 - 65536 = 4464, and -1 becomes 65535.
    // The read still succeeds, so a caller gets no sign that the number was out of range.
    ASSERT_TRUE(readWith(R"(<TimeStruct Year="70000" Second="-1"/>)", time));
    EXPECT_EQ(time.getYear(), 4464);
    EXPECT_EQ(time.getSecond(), 65535);
}

TEST(ParameterRecords, MissingTimeChildKeepsTheTime)
{
    TimeStruct start;
    start.setDay(9);
    LogRequestParam request;
    request.setStartTime(start);
    request.setDeviceId("x");
    // The empty element separates two rules. DeviceId is an attribute and resets to an empty
    // string, while StartTime is a child element and keeps day 9.
    ASSERT_TRUE(readWith(R"(<LogRequestParam/>)", request));
    EXPECT_EQ(request.getStartTime().getDay(), 9);
    EXPECT_EQ(request.getDeviceId(), "");
}

// A work state mixes both kinds of member: single statistics stay when their child is missing, but
// lists are rebuilt from what the element holds.
TEST(ParameterRecords, WorkStateListsAreReplacedAndStatisticsKept)
{
    DeviceWorkState state;
    CpuStatistic cpu;
    cpu.setCpuStatus(7);
    state.setCpuStatistic(cpu);
    // Two old disks are loaded so that a size of 1 after the read proves replacement; appending
    // would give 3.
    state.setDiskStatisticList(std::vector<DiskStatistic>(2));
    ASSERT_TRUE(readWith(R"(<DeviceWorkState><DiskStatisticList><A DiskId="1"/></DiskStatisticList></DeviceWorkState>)",
                         state));
    // The element has no CpuStatistic child, so the status 7 set earlier must still be there.
    EXPECT_EQ(state.getCpuStatistic().getCpuStatus(), 7);
    ASSERT_EQ(state.getDiskStatisticList().size(), 1u);
    // The item is called A and not DiskStatistic, yet its DiskId is read, since the list takes
    // children under any name.
    EXPECT_EQ(state.getDiskStatisticList()[0].getDiskId(), 1);

    CpuStatistic read;
    // The status keeps only its low 8 bits: 300 - 256 = 44. The percentage is a float, and 12.5
    // has an exact binary form.
    ASSERT_TRUE(readWith(R"(<CpuStatistic CpuPercent="12.5" CpuStatus="300"/>)", read));
    EXPECT_FLOAT_EQ(read.getCpuPercent(), 12.5f);
    EXPECT_EQ(read.getCpuStatus(), 44);
}

TEST(ParameterRecords, FrameRateIsADouble)
{
    VideoEncodeQuality quality;
    ASSERT_TRUE(readWith(R"(<VideoEncodeQuality FrameRate="25"/>)", quality));
    EXPECT_DOUBLE_EQ(quality.getFrameRate(), 25.0);
    // A whole number is written with six decimals, so "25" does not come back as the same text
    // even though the value is equal.
    EXPECT_EQ(written(quality).find(R"(FrameRate="25.000000")") != std::string::npos, true);
    // Text that is not a number gives 0.0 and the read still succeeds. The 25 left from the
    // previous read makes sure the field was really overwritten.
    ASSERT_TRUE(readWith(R"(<VideoEncodeQuality FrameRate="fast"/>)", quality));
    EXPECT_DOUBLE_EQ(quality.getFrameRate(), 0.0);
}

// Builds a channel, puts it in a window and the window in a layout, then checks that all three
// levels appear in the text and can be read back.
TEST(ParameterRecords, LayoutNestsWindowsAndChannels)
{
    LiveVideoChannel channel;
    channel.setDeviceID("cam-1");
    channel.setChannelID(3);
    LayoutWindow window;
    window.setWinId(2);
    // The window is given its channels before it goes into the layout's list, so the list is built
    // from a finished window.
    window.setLiveVideoChannelList({channel});
    LiveVideoLayout layout;
    layout.setLayoutName("Lobby");
    layout.setLayoutWindowList({window});
    const std::string element = written(layout);
    // LayoutWindowNum stays 0 although the layout has one window: the attribute is a separate
    // field and is not worked out from the list. A caller who needs it to match must set it.
    EXPECT_EQ(element,
              canon(R"(<LiveVideoLayout LayoutName="Lobby" UserName="" AccessControlType="0" LayoutMode="0")"
                    R"( LayoutWindowNum="0" CycleScanInterval="0"><LayoutWindowList><LayoutWindow WinId="2">)"
                    R"(<LiveVideoChannelList><LiveVideoChannel DeviceID="cam-1" ChannelID="3"/></LiveVideoChannelList>)"
                    R"(</LayoutWindow></LayoutWindowList></LiveVideoLayout>)"));
    LiveVideoLayout read;
    ASSERT_TRUE(readWith(element, read));
    // Both list sizes are asserted from the outside in, because the next line indexes into the
    // window and the last one into its channel. An ASSERT ends the test before an empty list could
    // be indexed.
    ASSERT_EQ(read.getLayoutWindowList().size(), 1u);
    ASSERT_EQ(read.getLayoutWindowList()[0].getLiveVideoChannelList().size(), 1u);
    EXPECT_EQ(read.getLayoutWindowList()[0].getLiveVideoChannelList()[0].getDeviceID(), "cam-1");
}

// The record and a command body share the element name AlarmOutId, so text written by one is
// decoded as the other.
TEST(ParameterRecords, AlarmOutIdWritesIdButItsNameReadsTheCommandBody)
{
    AlarmOutId out;
    out.setId(4);
    const std::string element = written(out);
    EXPECT_EQ(element, canon(R"(<AlarmOutId Id="4"/>)"));
    std::unique_ptr<BaseDomain> body = decode(element);
    ASSERT_TRUE(body);
    // The record's own number is 5079, so 1106 shows that here the name leads to the command body.
    // For HostNetwork and ImageFormat it is the other way round, and the record wins.
    EXPECT_EQ(body->getDomainType(), 1106);
}

TEST(ParameterRecords, RecordPolicyStartsInRecordModeOne)
{
    RecordPolicy policy;
    // A new policy starts at 1, not at 0 as the table's other numeric defaults do. Reading an
    // element without RecordMode still gives 0, so the starting value does not serve as a fallback
    // for a missing attribute.
    EXPECT_EQ(policy.getRecordMode(), 1);
    // The copy must keep both the mode and the type number 411, so copying may not fall back to a
    // plain base object's state.
    RecordPolicy copy(policy);
    EXPECT_EQ(copy.getRecordMode(), 1);
    EXPECT_EQ(copy.getDomainType(), 411);
}
