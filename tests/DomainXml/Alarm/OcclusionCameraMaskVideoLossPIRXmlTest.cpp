// Occlusion, camera mask, video loss and PIR: their elements, the camera mask event's list
// elements named after their items, and nested records kept while lists are emptied.

#include "DomainXml/Alarm/OcclusionCameraMaskVideoLossPIRXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Covers the occlusion, camera mask, video loss and PIR event mappers, first by the exact text of
// default records and then by reading into filled ones. The camera mask event differs from the
// rest in how it names its lists, so it has a test of its own. The last test separates what a read
// keeps, namely missing nested records, from what it clears, namely missing lists and attributes.
// It also shows that a record read as a list item starts from defaults.
TEST(OcclusionCameraMaskVideoLossPIRXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(flat(written<OcclusionDetectionParamXml>(OcclusionDetectionParam(), "OcclusionDetectionParam")),
              R"(<OcclusionDetectionParam Sensitivity="0"><DetectionAreaList /></OcclusionDetectionParam>)");
    EXPECT_EQ(flat(written<OcclusionDetectionEventXml>(OcclusionDetectionEvent(), "OcclusionDetectionEvent")),
              R"(<OcclusionDetectionEvent DeviceId="" CameraId="0" OcclusionDetectionEnableFlag="false">)"
              R"(<OcclusionDetectionParam Sensitivity="0"><DetectionAreaList /></OcclusionDetectionParam>)"
              R"(<ScheduleTimeParam><ScheduleTimeList /></ScheduleTimeParam>)"
              R"(<AlarmOutActionList /><AlarmPTZActionList /></OcclusionDetectionEvent>)");
    EXPECT_EQ(flat(written<CameraMaskEventXml>(CameraMaskEvent(), "CameraMaskEvent")),
              R"(<CameraMaskEvent DetectType="0" EventId="0" PolicyId="0" DeviceId="" CameraId="0">)"
              R"(<AlarmOutAction /><AlarmRecordAction /><AlarmPTZAction /><AlarmOverlayAction /></CameraMaskEvent>)");
    EXPECT_EQ(flat(written<VideoLoseDetectionEventXml>(VideoLoseDetectionEvent(), "VideoLoseDetectionEvent")),
              R"(<VideoLoseDetectionEvent DeviceId="" CameraId="0" VideoLoseDetectionEnableFlag="false">)"
              R"(<AlarmOutActionList /><AlarmPTZActionList /></VideoLoseDetectionEvent>)");
    EXPECT_EQ(flat(written<PIRAlarmEventXml>(PIRAlarmEvent(), "PIRAlarmEvent")),
              R"(<PIRAlarmEvent EventId="0" PolicyId="0" DeviceId="" CameraId="0" PIRAlarmEnableFlag="false")"
              R"( AlarmInterval="0"><ScheduleTimeParam><ScheduleTimeList /></ScheduleTimeParam>)"
              R"(<AlarmOutActionList /><AlarmRecordActionList /><AlarmPTZActionList /><AlarmOverlayActionList />)"
              R"(</PIRAlarmEvent>)");
    EXPECT_EQ(flat(written<PIRAlarmAbilityXml>(PIRAlarmAbility(), "PIRAlarmAbility")),
              R"(<PIRAlarmAbility PIRAlarmSupportFlag="false" />)");
}

TEST(OcclusionCameraMaskVideoLossPIRXmlTest, CameraMaskActionsStandUnderTheirItemNames)
{
    CameraMaskEvent event;
    // One item is enough to show the naming: the list element and the item inside it carry the
    // same tag, so AlarmOutAction appears twice in a row, the outer one without attributes.
    event.setAlarmOutAction(std::vector<AlarmOutAction>(1));
    const std::string text = flat(written<CameraMaskEventXml>(event, "CameraMaskEvent"));
    EXPECT_NE(text.find(R"(<AlarmOutAction><AlarmOutAction ActionType="0")"), std::string::npos) << text;

    CameraMaskEvent readBack;
    // Two PTZ actions are held in advance, so the empty list at the end proves a reset by the
    // read.
    readBack.setAlarmPTZAction(std::vector<AlarmPTZAction>(2));
    ASSERT_TRUE(read<CameraMaskEventXml>(
        R"(<E><AlarmOutActionList><O /></AlarmOutActionList><AlarmRecordAction><R CameraId="2" /></AlarmRecordAction></E>)",
        readBack));
    EXPECT_TRUE(readBack.getAlarmOutAction().empty()) << "the other events' list name is not read here";
    // The recording list is found under the item name AlarmRecordAction, and its child is taken as
    // an item although its tag is R.
    ASSERT_EQ(readBack.getAlarmRecordAction().size(), 1u);
    EXPECT_EQ(readBack.getAlarmRecordAction()[0].getCameraId(), 2);
    EXPECT_TRUE(readBack.getAlarmPTZAction().empty());
}

TEST(OcclusionCameraMaskVideoLossPIRXmlTest, NestedRecordsAreKeptWhileListsAreEmptied)
{
    OcclusionDetectionEvent event;
    OcclusionDetectionParam parameters;
    parameters.setSensitivity(5);
    event.setOcclusionDetectionParam(parameters);
    // The schedule gets one entry and the parameters get sensitivity 5, so both nested records
    // hold something a reset would visibly destroy.
    ScheduleTime entry;
    entry.setWeekDay(1);
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList({entry});
    event.setScheduleTimeParam(schedule);
    event.setAlarmOutActionList(std::vector<AlarmOutAction>(1));
    event.setAlarmPTZActionList(std::vector<AlarmPTZAction>(1));
    // Only CameraId is given. The event takes the 4, keeps sensitivity 5 and the single schedule
    // entry, and loses both action lists.
    ASSERT_TRUE(read<OcclusionDetectionEventXml>(R"(<E CameraId="4" />)", event));
    EXPECT_EQ(event.getCameraId(), 4);
    EXPECT_EQ(event.getOcclusionDetectionParam().getSensitivity(), 5);
    EXPECT_EQ(event.getScheduleTimeParam().getScheduleTimeList().size(), 1u);
    EXPECT_TRUE(event.getAlarmOutActionList().empty());
    EXPECT_TRUE(event.getAlarmPTZActionList().empty());

    // As an item of a list: the defaults of a new record.
    std::vector<OcclusionDetectionEvent> items;
    ASSERT_TRUE(OcclusionDetectionEventXml().parseDomainXmlNode(parse("<L><E /></L>"), items));
    ASSERT_EQ(items.size(), 1u);
    // The list reader makes a new event for the item, so there is no held value to keep. The
    // missing parameters leave it at the 0 of a new record, not at the 5 used above.
    EXPECT_EQ(items[0].getOcclusionDetectionParam().getSensitivity(), 0);

    OcclusionDetectionParam readBack = parameters;
    readBack.setDetectionAreaList(std::vector<DetectionArea>(1));
    // Read directly, the parameters have no outer record to preserve them: the missing attribute
    // sets sensitivity from 5 to 0 and the missing list is emptied.
    ASSERT_TRUE(read<OcclusionDetectionParamXml>("<P />", readBack));
    EXPECT_EQ(readBack.getSensitivity(), 0);
    EXPECT_TRUE(readBack.getDetectionAreaList().empty());

    PIRAlarmEvent pir;
    pir.setEventId(1);
    pir.setDeviceId("d");
    pir.setPIRAlarmEnableFlag(true);
    pir.setAlarmInterval(9);
    ASSERT_TRUE(read<PIRAlarmEventXml>("<P />", pir));
    // Id, device, flag and interval were all set above; equal text means each of them returned to
    // its default. The schedule was never filled, so this comparison says nothing about keeping
    // it.
    EXPECT_EQ(flat(written<PIRAlarmEventXml>(pir, "P")), flat(written<PIRAlarmEventXml>(PIRAlarmEvent(), "P")));
}
