// Alarm queries and logs: their elements, the two spellings of the device address and the
// two kinds of the source number, and the time children kept when missing.

#include "DomainXml/Alarm/AlarmQueryLogXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

namespace {

// Pins down how the alarm query and log mappers write and read XML. Default records are written
// and compared character for character, while short texts are read into records that already hold
// values, so a kept value, a cleared one and a replaced one can be told apart. The mapper under
// test is the template argument of the kit's read and written, and flat gives the one-line text
// that is compared. Several tests read twice into the same record, so the order of those reads
// matters.
const char* const kZeroTime = R"( TimeZone="0" DaylightSavingTime="0" Year="0" Month="0" Day="0" DayOfWeek="0")"
                              R"( Hour="0" Minute="0" Second="0" Milliseconds="0" />)";

// Takes the bare tag name, because the shared attribute text already brings the leading space and
// the closing of the element.
std::string flatZeroTime(const char* tag)
{
    return std::string("<") + tag + kZeroTime;
}

// Sets the year alone, which is enough to tell a held time from a fresh one, whose year is 0. The
// cast narrows to 16 bits, so the argument must lie between 0 and 65535.
TimeStruct timeOfYear(int year)
{
    TimeStruct time;
    time.setYear(static_cast<uint16_t>(year));
    return time;
}

} // namespace

TEST(AlarmQueryLogXmlTest, DefaultRecordsPrintExactly)
{
    // The outer element and its nested QueryInfo both carry DeviceId, MajorType and MinorType, so
    // the exact text also fixes which level writes which attribute.
    EXPECT_EQ(flat(written<AlarmQueryInfoXml>(AlarmQueryInfo(), "AlarmQueryInfo")),
              R"(<AlarmQueryInfo DeviceId="" DeviceIP="" SourceId="" SourceName="" MajorType="0" MinorType="0">)"
              R"(<QueryInfo RecordMode="0" DeviceId="" ChannelId="0" SelectMode="0" MajorType="0" MinorType="0")"
              R"( Precision="0" RecordSegmentInterval="0">)" +
                  flatZeroTime("BeginTime") + flatZeroTime("EndTime") + "</QueryInfo></AlarmQueryInfo>");
    // An empty result still writes its list element, with no rows inside.
    EXPECT_EQ(flat(written<AlarmQueryResultXml>(AlarmQueryResult(), "AlarmQueryResult")),
              "<AlarmQueryResult><AlarmInfoList /></AlarmQueryResult>");
    EXPECT_EQ(flat(written<AlarmInfoRecordSetXml>(AlarmInfoRecordSet(), "AlarmInfoRecordSet")),
              R"(<AlarmInfoRecordSet DeviceId="" DeviceIP="" DeviceType="0" SourceType="0" SourceId="0")"
              R"( MajorType="0" MinorType="0" Description="">)" +
                  flatZeroTime("AlarmBeginTime") + flatZeroTime("AlarmEndTime") + "</AlarmInfoRecordSet>");
    // The alarm time appears twice here: as the number AlarmTime among the attributes and as the
    // StructAlarmTime child.
    EXPECT_EQ(flat(written<AlarmInfoXml>(AlarmInfo(), "AlarmInfo")),
              R"(<AlarmInfo DeviceId="" DeviceIp="" DeviceType="0" SourceType="0" SourceId="0" SourceName="")"
              R"( MajorType="0" MinorType="0" AlarmFlag="0" AlarmTime="0" Description="">)" +
                  flatZeroTime("StructAlarmTime") + "</AlarmInfo>");
    EXPECT_EQ(flat(written<AlarmLogQueryParamXml>(AlarmLogQueryParam(), "AlarmLogQueryParam")),
              R"(<AlarmLogQueryParam DeviceId="" DeviceIp="" SourceId="" StartTime="0" EndTime="0" AlarmType="0")"
              R"( AlarmMajorType="0" AlarmMinorType="0" />)");
    EXPECT_EQ(flat(written<AlarmLogRecordSetXml>(AlarmLogRecordSet(), "AlarmLogRecordSet")),
              R"(<AlarmLogRecordSet DeviceId="" DeviceIp="" AlarmSrcId="" AlarmDescription="" AlarmType="0")"
              R"( AlarmMajorType="0" AlarmMinorType="0" AlarmSourceId="0" AlarmSourceName="" AlarmTime="0")"
              R"( AlarmStartTime="0" AlarmEndTime="0" DeviceType="0" EventType="0" AlarmCode="0" AlarmFlag="0" />)");
    EXPECT_EQ(flat(written<AlarmDataXml>(AlarmData(), "AlarmData")),
              R"(<AlarmData AlarmSourceId="0" AlarmSourceName="" AlarmTime="0" AlarmType="0" EventType="0")"
              R"( AlarmCode="0" AlarmFlag="0" />)");
}

TEST(AlarmQueryLogXmlTest, EachReaderLooksOnlyForItsOwnKeys)
{
    // One text serves four readers. The two address spellings hold different values, so a reader
    // that took the wrong one would show it. The source number has trailing letters: numeric
    // fields stop at the first letter and give 12, text fields keep "12abc".
    const char* const xml = R"(<A DeviceIP="ip" DeviceIp="Ip" SourceId="12abc" />)";
    AlarmInfo info;
    ASSERT_TRUE(read<AlarmInfoXml>(xml, info));
    EXPECT_EQ(info.getDeviceIp(), "Ip");
    EXPECT_EQ(info.getSourceId(), 12);
    AlarmInfoRecordSet row;
    ASSERT_TRUE(read<AlarmInfoRecordSetXml>(xml, row));
    EXPECT_EQ(row.getDeviceIP(), "ip");
    EXPECT_EQ(row.getSourceId(), 12);
    AlarmQueryInfo query;
    ASSERT_TRUE(read<AlarmQueryInfoXml>(xml, query));
    EXPECT_EQ(query.getDeviceIP(), "ip");
    EXPECT_EQ(query.getSourceId(), "12abc");
    AlarmLogQueryParam log;
    ASSERT_TRUE(read<AlarmLogQueryParamXml>(xml, log));
    EXPECT_EQ(log.getDeviceIp(), "Ip");
    EXPECT_EQ(log.getSourceId(), "12abc");

    // With only the other spelling present, the held address is cleared: the reader neither falls
    // back to DeviceIP nor keeps the old value.
    AlarmInfo onlyUpper;
    onlyUpper.setDeviceIp("kept?");
    ASSERT_TRUE(read<AlarmInfoXml>(R"(<A DeviceIP="x" />)", onlyUpper));
    EXPECT_EQ(onlyUpper.getDeviceIp(), "");

    // The two similar keys fill separate fields, one text and one number, so neither may stand in
    // for the other.
    AlarmLogRecordSet record;
    ASSERT_TRUE(read<AlarmLogRecordSetXml>(R"(<R AlarmSrcId="door" AlarmSourceId="4" />)", record));
    EXPECT_EQ(record.getAlarmSrcId(), "door");
    EXPECT_EQ(record.getAlarmSourceId(), 4);
}

TEST(AlarmQueryLogXmlTest, TimeChildrenAreKeptWhenMissing)
{
    // Every held value differs from its default, so the read shows both rules at once: the absent
    // child leaves channel 3 in place, while the absent SourceName attribute empties the held
    // name.
    AlarmQueryInfo query;
    QueryInfo inner;
    inner.setChannelId(3);
    inner.setBeginTime(timeOfYear(2020));
    query.setQueryInfo(inner);
    query.setSourceName("held");
    ASSERT_TRUE(read<AlarmQueryInfoXml>(R"(<Q MajorType="2" />)", query));
    EXPECT_EQ(query.getQueryInfo().getChannelId(), 3);
    EXPECT_EQ(query.getSourceName(), "");
    EXPECT_EQ(query.getMajorType(), 2);
    // A "QueryInfo" child reads into a fresh one; its missing times keep the fresh ones.
    ASSERT_TRUE(read<AlarmQueryInfoXml>(R"(<Q><QueryInfo ChannelId="5"><BeginTime Year="2021" />)"
                                            R"(<BeginTime Year="1999" /></QueryInfo></Q>)",
                                            query));
    EXPECT_EQ(query.getQueryInfo().getChannelId(), 5);
    // Of two BeginTime children the first wins, giving 2021 and not 1999.
    EXPECT_EQ(query.getQueryInfo().getBeginTime().getYear(), 2021);

    // The two forms of the alarm time follow different rules: the missing attribute resets 77 to
    // 0, the missing child keeps 2019.
    AlarmInfo info;
    info.setAlarmTime(77);
    info.setStructAlarmTime(timeOfYear(2019));
    ASSERT_TRUE(read<AlarmInfoXml>("<I />", info));
    EXPECT_EQ(info.getAlarmTime(), 0);
    EXPECT_EQ(info.getStructAlarmTime().getYear(), 2019);
}

TEST(AlarmQueryLogXmlTest, ResultRowsAreReadWhateverTheirTags)
{
    // Starts with two rows so that an absent list is seen to empty the record, unlike the absent
    // time children above.
    AlarmQueryResult result;
    result.setAlarmInfoList(std::vector<AlarmInfoRecordSet>(2));
    ASSERT_TRUE(read<AlarmQueryResultXml>("<R />", result));
    EXPECT_TRUE(result.getAlarmInfoList().empty());
    ASSERT_TRUE(read<AlarmQueryResultXml>(
        R"(<R><AlarmInfoList><AlarmInfoRecordSet SourceId="1" /><Row SourceId="2" /></AlarmInfoList></R>)", result));
    // Both children count as rows although the second has another tag, and document order is kept.
    ASSERT_EQ(result.getAlarmInfoList().size(), 2u);
    EXPECT_EQ(result.getAlarmInfoList()[1].getSourceId(), 2);
    // Tags met while reading are not remembered: the row read from Row is written back under the
    // standard row name.
    const std::string text = flat(written<AlarmQueryResultXml>(result, "R"));
    EXPECT_NE(text.find(R"(<AlarmInfoList><AlarmInfoRecordSet DeviceId="")"), std::string::npos) << text;
    EXPECT_EQ(text.find("<Row"), std::string::npos) << text;
}
