// Motion detection in its two forms: the rectangles and the grid under one tag, nested
// records kept when missing or failing, lists emptied when missing, and the two spellings
// of the grid's rows in the abilities.

#include "DomainXml/Alarm/MotionDetectionXml.h"

#include "DomainXml/Alarm/AlarmXmlTestKit.h"

#include <vector>

using namespace alarm_xml_test;

TEST(MotionDetectionXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<MotionDetectionParamXml>(MotionDetectionParam(), "MotionDetectionParam"),
              R"(<MotionDetectionParam ToUpCheckFlag="false" ToDownCheckFlag="false" ToLeftCheckFlag="false")"
              R"( ToRightCheckFlag="false" AreaMaskFlag="false" CheckBlockNum="0" Sensitivity="0" ImageFormatId="0")"
              R"( FrameInterval="0"><DetectionAreaList /></MotionDetectionParam>)");
    EXPECT_EQ(written<MotionDetectionParamV2Xml>(MotionDetectionParamV2(), "MotionDetectionParamV2"),
              R"(<MotionDetectionParamV2 CheckBlockNum="0" Sensitivity="0">)"
              R"(<DetectionArea WidthCellNumber="0" HighCellNumber="0" DataLength="0" /></MotionDetectionParamV2>)");
    const char* const eventStart =
        R"( EventId="0" PolicyId="0" DeviceId="" CameraId="0" MotionDetectionEnableFlag="false">)";
    const char* const eventEnd = "<ScheduleTimeParam><ScheduleTimeList /></ScheduleTimeParam><AlarmOutActionList />"
                                 "<AlarmRecordActionList /><AlarmPTZActionList /><AlarmOverlayActionList />";
    EXPECT_EQ(written<MotionDetectionEventXml>(MotionDetectionEvent(), "MotionDetectionEvent"),
              std::string("<MotionDetectionEvent") + eventStart +
                  R"(<MotionDetectionParam ToUpCheckFlag="false" ToDownCheckFlag="false" ToLeftCheckFlag="false")"
                  R"( ToRightCheckFlag="false" AreaMaskFlag="false" CheckBlockNum="0" Sensitivity="0")"
                  R"( ImageFormatId="0" FrameInterval="0"><DetectionAreaList /></MotionDetectionParam>)" +
                  eventEnd + "</MotionDetectionEvent>");
    EXPECT_EQ(written<MotionDetectionEventV2Xml>(MotionDetectionEventV2(), "MotionDetectionEventV2"),
              std::string("<MotionDetectionEventV2") + eventStart +
                  R"(<MotionDetectionParam CheckBlockNum="0" Sensitivity="0">)"
                  R"(<DetectionArea WidthCellNumber="0" HighCellNumber="0" DataLength="0" /></MotionDetectionParam>)" +
                  eventEnd + "</MotionDetectionEventV2>");
    EXPECT_EQ(written<MotionDetectionAbilityXml>(MotionDetectionAbility(), "MotionDetectionAbility"),
              R"(<MotionDetectionAbility MaxSensitivity="0" MinSensitivity="0" DefaultSensitivity="0")"
              R"( DefaultWidthCellNumber="0" DefaultHighCellNumber="0" MaxWidthCellNumber="0")"
              R"( MinWidthCellNumber="0" MaxHighCellNumber="0" MinHighCellNumber="0" />)");
    EXPECT_EQ(written<MotionDetectionAbilityConfigureXml>(MotionDetectionAbilityConfigure(),
                                                          "MotionDetectionAbilityConfigure"),
              R"(<MotionDetectionAbilityConfigure MinSensitivity="0" MaxSensitivity="0" MaxWidthCellNumber="0")"
              R"( MaxHeightCellNumber="0" DefaultSensitivity="0" DefaultWidthCellNumber="0")"
              R"( DefaultHeightCellNumber="0" />)");
}

TEST(MotionDetectionXmlTest, GridIsKeptWhenMissingOrUnreadable)
{
    MotionDetectionParamV2 parameters;
    DetectionAreaV2 grid;
    const uint8_t mask[] = {0xaa, 0x55};
    grid.setWidthCellNumber(2);
    grid.setData(mask, 2);
    parameters.setDetectionArea(grid);

    for (const char* xml : {R"(<P Sensitivity="3" />)",
                            R"(<P Sensitivity="3"><DetectionArea WidthCellNumber="9" DataLength="1" Data="*" /></P>)"}) {
        MotionDetectionParamV2 read = parameters;
        ASSERT_TRUE(readFrom<MotionDetectionParamV2Xml>(xml, read)) << xml;
        EXPECT_EQ(read.getSensitivity(), 3) << xml;
        EXPECT_EQ(read.getDetectionArea().getWidthCellNumber(), 2) << xml;
        ASSERT_EQ(read.getDetectionArea().getDataLength(), 2) << xml;
        EXPECT_EQ(read.getDetectionArea().getData()[0], 0xaa) << xml;
    }
    MotionDetectionParamV2 read = parameters;
    ASSERT_TRUE(readFrom<MotionDetectionParamV2Xml>(R"(<P><DetectionArea HighCellNumber="5" /></P>)", read));
    EXPECT_EQ(read.getDetectionArea().getHighCellNumber(), 5);
    EXPECT_EQ(read.getDetectionArea().getWidthCellNumber(), 0) << "read into a fresh grid";
    EXPECT_EQ(read.getDetectionArea().getData(), nullptr);
}

TEST(MotionDetectionXmlTest, EventListsAreEmptiedWhenMissingAndFlagsReadOnlyTrue)
{
    MotionDetectionEvent event;
    event.setAlarmOutActionList(std::vector<AlarmOutAction>(1));
    event.setAlarmRecordActionList(std::vector<AlarmRecordAction>(1));
    event.setAlarmPTZActionList(std::vector<AlarmPTZAction>(1));
    event.setAlarmOverlayActionList(std::vector<AlarmOverlayAction>(1));
    MotionDetectionParam parameters;
    parameters.setSensitivity(6);
    parameters.setDetectionAreaList(std::vector<DetectionArea>(2));
    event.setMotionDetectionParam(parameters);

    struct Case {
        const char* flag;
        bool expected;
    };
    for (const Case& c : {Case{"TRUE", true}, Case{"tRuE", true}, Case{"1", false}, Case{"yes", false}}) {
        MotionDetectionEvent read = event;
        ASSERT_TRUE(readFrom<MotionDetectionEventXml>(
            std::string(R"(<E MotionDetectionEnableFlag=")") + c.flag + R"(" />)", read));
        EXPECT_EQ(read.getMotionDetectionEnableFlag(), c.expected) << c.flag;
        EXPECT_TRUE(read.getAlarmOutActionList().empty());
        EXPECT_TRUE(read.getAlarmRecordActionList().empty());
        EXPECT_TRUE(read.getAlarmPTZActionList().empty());
        EXPECT_TRUE(read.getAlarmOverlayActionList().empty());
        EXPECT_EQ(read.getMotionDetectionParam().getDetectionAreaList().size(), 2u);
    }

    MotionDetectionParam rectangles = parameters;
    ASSERT_TRUE(readFrom<MotionDetectionParamXml>(R"(<P ToUpCheckFlag="true" />)", rectangles));
    EXPECT_TRUE(rectangles.getToUpCheckFlag());
    EXPECT_EQ(rectangles.getSensitivity(), 0);
    EXPECT_TRUE(rectangles.getDetectionAreaList().empty());
}

TEST(MotionDetectionXmlTest, AbilitiesReadOnlyTheirOwnSpellingOfTheRows)
{
    const char* const xml =
        R"(<A MaxHighCellNumber="18" MaxHeightCellNumber="19" DefaultHighCellNumber="9" DefaultHeightCellNumber="10" />)";
    MotionDetectionAbility ability;
    ASSERT_TRUE(readFrom<MotionDetectionAbilityXml>(xml, ability));
    EXPECT_EQ(ability.getMaxHighCellNumber(), 18);
    EXPECT_EQ(ability.getDefaultHighCellNumber(), 9);
    MotionDetectionAbilityConfigure configure;
    ASSERT_TRUE(readFrom<MotionDetectionAbilityConfigureXml>(xml, configure));
    EXPECT_EQ(configure.getMaxHeightCellNumber(), 19);
    EXPECT_EQ(configure.getDefaultHeightCellNumber(), 10);
}
