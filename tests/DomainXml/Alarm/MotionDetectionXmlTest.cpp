// Motion detection in its two forms: the rectangles and the grid under one tag, nested
// records kept when missing or failing, lists emptied when missing, and the two spellings
// of the grid's rows in the abilities.

#include "DomainXml/Alarm/MotionDetectionXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Pins down how motion detection records are written and what a read does to a record that already
// holds values. The tests compare the default text of both forms and of the events around them,
// then read sparse or broken elements into filled records. Two rules meet here: a nested record
// that is missing, or a grid that fails to read, leaves the held one untouched, while missing
// lists are emptied and missing numbers become zero. The ability tests add that two similar
// records each answer only to their own attribute names.
TEST(MotionDetectionXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(flat(written<MotionDetectionParamXml>(MotionDetectionParam(), "MotionDetectionParam")),
              R"(<MotionDetectionParam ToUpCheckFlag="false" ToDownCheckFlag="false" ToLeftCheckFlag="false")"
              R"( ToRightCheckFlag="false" AreaMaskFlag="false" CheckBlockNum="0" Sensitivity="0" ImageFormatId="0")"
              R"( FrameInterval="0"><DetectionAreaList /></MotionDetectionParam>)");
    EXPECT_EQ(flat(written<MotionDetectionParamV2Xml>(MotionDetectionParamV2(), "MotionDetectionParamV2")),
              R"(<MotionDetectionParamV2 CheckBlockNum="0" Sensitivity="0">)"
              R"(<DetectionArea WidthCellNumber="0" HighCellNumber="0" DataLength="0" /></MotionDetectionParamV2>)");
    // Both events share these attributes and the closing children, so the expected texts below
    // differ just in the event tag and the detection parameters between the two pieces.
    const char* const eventStart =
        R"( EventId="0" PolicyId="0" DeviceId="" CameraId="0" MotionDetectionEnableFlag="false">)";
    const char* const eventEnd = "<ScheduleTimeParam><ScheduleTimeList /></ScheduleTimeParam><AlarmOutActionList />"
                                 "<AlarmRecordActionList /><AlarmPTZActionList /><AlarmOverlayActionList />";
    EXPECT_EQ(flat(written<MotionDetectionEventXml>(MotionDetectionEvent(), "MotionDetectionEvent")),
              std::string("<MotionDetectionEvent") + eventStart +
                  R"(<MotionDetectionParam ToUpCheckFlag="false" ToDownCheckFlag="false" ToLeftCheckFlag="false")"
                  R"( ToRightCheckFlag="false" AreaMaskFlag="false" CheckBlockNum="0" Sensitivity="0")"
                  R"( ImageFormatId="0" FrameInterval="0"><DetectionAreaList /></MotionDetectionParam>)" +
                  eventEnd + "</MotionDetectionEvent>");
    // The nested element is called MotionDetectionParam here too, without the V2 of the record's
    // own name. A reader therefore cannot tell the two forms apart by this tag, only by what
    // stands inside it.
    EXPECT_EQ(flat(written<MotionDetectionEventV2Xml>(MotionDetectionEventV2(), "MotionDetectionEventV2")),
              std::string("<MotionDetectionEventV2") + eventStart +
                  R"(<MotionDetectionParam CheckBlockNum="0" Sensitivity="0">)"
                  R"(<DetectionArea WidthCellNumber="0" HighCellNumber="0" DataLength="0" /></MotionDetectionParam>)" +
                  eventEnd + "</MotionDetectionEventV2>");
    EXPECT_EQ(flat(written<MotionDetectionAbilityXml>(MotionDetectionAbility(), "MotionDetectionAbility")),
              R"(<MotionDetectionAbility MaxSensitivity="0" MinSensitivity="0" DefaultSensitivity="0")"
              R"( DefaultWidthCellNumber="0" DefaultHighCellNumber="0" MaxWidthCellNumber="0")"
              R"( MinWidthCellNumber="0" MaxHighCellNumber="0" MinHighCellNumber="0" />)");
    // This record spells the rows Height where the ability above spells them High, and it also
    // puts the minimum sensitivity before the maximum. The comparison is of whole text, so order
    // counts as well as spelling.
    EXPECT_EQ(flat(written<MotionDetectionAbilityConfigureXml>(MotionDetectionAbilityConfigure(),
                                                          "MotionDetectionAbilityConfigure")),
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
    // The held grid has width 2 and two bytes of data. The checks below look for exactly these
    // values to tell whether the grid was kept or replaced.
    grid.setData(mask, 2);
    parameters.setDetectionArea(grid);

    // The first text has no grid, the second has one whose data cannot be read. In both the outer
    // read still succeeds and takes Sensitivity 3. The 9 from the broken grid must not show up:
    // width stays 2 and the length stays 2, so a failed grid is dropped whole and never mixed into
    // the held one.
    for (const char* xml : {R"(<P Sensitivity="3" />)",
                            R"(<P Sensitivity="3"><DetectionArea WidthCellNumber="9" DataLength="1" Data="*" /></P>)"}) {
        MotionDetectionParamV2 readBack = parameters;
        ASSERT_TRUE(read<MotionDetectionParamV2Xml>(xml, readBack)) << xml;
        EXPECT_EQ(readBack.getSensitivity(), 3) << xml;
        EXPECT_EQ(readBack.getDetectionArea().getWidthCellNumber(), 2) << xml;
        ASSERT_EQ(readBack.getDetectionArea().getDataLength(), 2) << xml;
        EXPECT_EQ(readBack.getDetectionArea().getData()[0], 0xaa) << xml;
    }
    MotionDetectionParamV2 readBack = parameters;
    // A grid that does read replaces the held one completely. With only HighCellNumber given, the
    // held width 2 and the two bytes do not shine through: width is 0 and the data pointer is
    // null.
    ASSERT_TRUE(read<MotionDetectionParamV2Xml>(R"(<P><DetectionArea HighCellNumber="5" /></P>)", readBack));
    EXPECT_EQ(readBack.getDetectionArea().getHighCellNumber(), 5);
    EXPECT_EQ(readBack.getDetectionArea().getWidthCellNumber(), 0) << "read into a fresh grid";
    EXPECT_EQ(readBack.getDetectionArea().getData(), nullptr);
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
    // The parameters go in with sensitivity 6 and two rectangles, so that the loop can see whether
    // the nested record outlives a read that does not mention it.
    event.setMotionDetectionParam(parameters);

    struct Case {
        const char* flag;
        bool expected;
    };
    // Only the word true counts, in upper, lower or mixed case. Other usual ways to say yes, such
    // as 1, read as false without making the read fail.
    for (const Case& c : {Case{"TRUE", true}, Case{"tRuE", true}, Case{"1", false}, Case{"yes", false}}) {
        // Each case starts from a new copy of the filled event; reusing one record would find the
        // lists already emptied by the case before.
        MotionDetectionEvent readBack = event;
        ASSERT_TRUE(read<MotionDetectionEventXml>(
            std::string(R"(<E MotionDetectionEnableFlag=")") + c.flag + R"(" />)", readBack));
        EXPECT_EQ(readBack.getMotionDetectionEnableFlag(), c.expected) << c.flag;
        EXPECT_TRUE(readBack.getAlarmOutActionList().empty());
        EXPECT_TRUE(readBack.getAlarmRecordActionList().empty());
        EXPECT_TRUE(readBack.getAlarmPTZActionList().empty());
        EXPECT_TRUE(readBack.getAlarmOverlayActionList().empty());
        // The rectangles survive because the whole nested element is missing, so its mapper has
        // nothing to read. The four action lists belong to the event itself and are emptied.
        EXPECT_EQ(readBack.getMotionDetectionParam().getDetectionAreaList().size(), 2u);
    }

    MotionDetectionParam rectangles = parameters;
    // Here the same parameters are the element being read, not a missing child, so the other rule
    // applies: sensitivity 6 falls to 0 and the two rectangles are removed.
    ASSERT_TRUE(read<MotionDetectionParamXml>(R"(<P ToUpCheckFlag="true" />)", rectangles));
    EXPECT_TRUE(rectangles.getToUpCheckFlag());
    EXPECT_EQ(rectangles.getSensitivity(), 0);
    EXPECT_TRUE(rectangles.getDetectionAreaList().empty());
}

TEST(MotionDetectionXmlTest, AbilitiesReadOnlyTheirOwnSpellingOfTheRows)
{
    // One element carries both spellings with different numbers, 18 and 9 against 19 and 10. A
    // mapper that took the other record's spelling would return the wrong number instead of
    // passing by luck.
    const char* const xml =
        R"(<A MaxHighCellNumber="18" MaxHeightCellNumber="19" DefaultHighCellNumber="9" DefaultHeightCellNumber="10" />)";
    MotionDetectionAbility ability;
    ASSERT_TRUE(read<MotionDetectionAbilityXml>(xml, ability));
    EXPECT_EQ(ability.getMaxHighCellNumber(), 18);
    EXPECT_EQ(ability.getDefaultHighCellNumber(), 9);
    MotionDetectionAbilityConfigure configure;
    ASSERT_TRUE(read<MotionDetectionAbilityConfigureXml>(xml, configure));
    EXPECT_EQ(configure.getMaxHeightCellNumber(), 19);
    EXPECT_EQ(configure.getDefaultHeightCellNumber(), 10);
}
