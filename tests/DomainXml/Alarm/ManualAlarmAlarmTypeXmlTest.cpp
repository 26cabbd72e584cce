// The manual alarm and the alarm type: their elements, and missing attributes read as zero.

#include "DomainXml/Alarm/ManualAlarmAlarmTypeXml.h"

#include "DomainXml/MapperTestKit.h"

using namespace mapper_kit;

// Writes default manual alarm and alarm type records to fix their exact elements, then reads
// sparse elements into filled records to show that what is missing is reset, not kept.
TEST(ManualAlarmAlarmTypeXmlTest, ElementsAndEmptyReads)
{
    EXPECT_EQ(flat(written<ManualAlarmParamXml>(ManualAlarmParam(), "ManualAlarmParam")),
              R"(<ManualAlarmParam AlarmMajorType="0" AlarmMinorType="0" AlarmSourceId="0" AlarmSourceType="0")"
              R"( AlarmStatus="0" />)");
    EXPECT_EQ(flat(written<AlarmTypeXml>(AlarmType(), "AlarmType")), R"(<AlarmType AlarmTypeId="0" AlarmTypeName="" />)");

    ManualAlarmParam manual;
    manual.setAlarmMajorType(1);
    manual.setAlarmStatus(2);
    ASSERT_TRUE(read<ManualAlarmParamXml>("<M />", manual));
    // The held major type 1 and status 2 must be gone, or the text would differ from that of a new
    // record.
    EXPECT_EQ(flat(written<ManualAlarmParamXml>(manual, "M")), flat(written<ManualAlarmParamXml>(ManualAlarmParam(), "M")));

    AlarmType type;
    type.setAlarmTypeName("motion");
    ASSERT_TRUE(read<AlarmTypeXml>(R"(<T AlarmTypeId="3" />)", type));
    EXPECT_EQ(type.getAlarmTypeId(), 3);
    // The text attribute follows the same rule as the numbers: "motion" becomes empty when the
    // attribute is missing.
    EXPECT_EQ(type.getAlarmTypeName(), "");
}
