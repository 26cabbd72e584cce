// The manual alarm and the alarm type: their elements, and missing attributes read as zero.

#include "DomainXml/Alarm/ManualAlarmAlarmTypeXml.h"

#include "DomainXml/Alarm/AlarmXmlTestKit.h"

using namespace alarm_xml_test;

TEST(ManualAlarmAlarmTypeXmlTest, ElementsAndEmptyReads)
{
    EXPECT_EQ(written<ManualAlarmParamXml>(ManualAlarmParam(), "ManualAlarmParam"),
              R"(<ManualAlarmParam AlarmMajorType="0" AlarmMinorType="0" AlarmSourceId="0" AlarmSourceType="0")"
              R"( AlarmStatus="0" />)");
    EXPECT_EQ(written<AlarmTypeXml>(AlarmType(), "AlarmType"), R"(<AlarmType AlarmTypeId="0" AlarmTypeName="" />)");

    ManualAlarmParam manual;
    manual.setAlarmMajorType(1);
    manual.setAlarmStatus(2);
    ASSERT_TRUE(readFrom<ManualAlarmParamXml>("<M />", manual));
    EXPECT_EQ(written<ManualAlarmParamXml>(manual, "M"), written<ManualAlarmParamXml>(ManualAlarmParam(), "M"));

    AlarmType type;
    type.setAlarmTypeName("motion");
    ASSERT_TRUE(readFrom<AlarmTypeXml>(R"(<T AlarmTypeId="3" />)", type));
    EXPECT_EQ(type.getAlarmTypeId(), 3);
    EXPECT_EQ(type.getAlarmTypeName(), "");
}
