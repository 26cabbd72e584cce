/*
 * Maps occlusion, camera mask, video loss and PIR alarms to XML, together with the occlusion
 * parameters and the PIR ability. Each event names its device and camera in plain fields and ends
 * with lists of the actions it sets off, whose items go through the camera action mappers. The
 * occlusion and PIR events also nest a schedule; the other two have none. The lists differ per
 * event, so an action added to one table does not reach the others.
 */
#include "DomainXml/Alarm/OcclusionCameraMaskVideoLossPIRXml.h"

#include "DomainXml/Alarm/CameraAlarmActionXml.h"
#include "DomainXml/Alarm/DetectionAreaXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/ScheduleXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(OcclusionDetectionParamXml, "OcclusionDetectionParam", QF_BASE_DOMAIN,
                  QF_FIELD(Sensitivity, "Sensitivity"),
                  QF_LIST(DetectionAreaList, "DetectionAreaList", DetectionAreaXml))

QF_DOMAIN_XML_MAP(OcclusionDetectionEventXml, "OcclusionDetectionEvent", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(OcclusionDetectionEnableFlag, "OcclusionDetectionEnableFlag"),
                  QF_CHILD(OcclusionDetectionParam, "OcclusionDetectionParam", OcclusionDetectionParamXml),
                  QF_CHILD(ScheduleTimeParam, "ScheduleTimeParam", ScheduleTimeParamXml),
                  QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml),
                  QF_LIST(AlarmPTZActionList, "AlarmPTZActionList", AlarmPTZActionXml))

// The list elements bear the tags of their items, without "List".
QF_DOMAIN_XML_MAP(CameraMaskEventXml, "CameraMaskEvent", QF_BASE_DOMAIN,
                  QF_FIELD(DetectType, "DetectType"),
                  QF_FIELD(EventId, "EventId"),
                  QF_FIELD(PolicyId, "PolicyId"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_LIST(AlarmOutAction, "AlarmOutAction", AlarmOutActionXml),
                  QF_LIST(AlarmRecordAction, "AlarmRecordAction", AlarmRecordActionXml),
                  QF_LIST(AlarmPTZAction, "AlarmPTZAction", AlarmPTZActionXml),
                  QF_LIST(AlarmOverlayAction, "AlarmOverlayAction", AlarmOverlayActionXml))

QF_DOMAIN_XML_MAP(VideoLoseDetectionEventXml, "VideoLoseDetectionEvent", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(VideoLoseDetectionEnableFlag, "VideoLoseDetectionEnableFlag"),
                  QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml),
                  QF_LIST(AlarmPTZActionList, "AlarmPTZActionList", AlarmPTZActionXml))

QF_DOMAIN_XML_MAP(PIRAlarmEventXml, "PIRAlarmEvent", QF_BASE_DOMAIN,
                  QF_FIELD(EventId, "EventId"),
                  QF_FIELD(PolicyId, "PolicyId"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(PIRAlarmEnableFlag, "PIRAlarmEnableFlag"),
                  QF_FIELD(AlarmInterval, "AlarmInterval"),
                  QF_CHILD(ScheduleTimeParam, "ScheduleTimeParam", ScheduleTimeParamXml),
                  QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml),
                  QF_LIST(AlarmRecordActionList, "AlarmRecordActionList", AlarmRecordActionXml),
                  QF_LIST(AlarmPTZActionList, "AlarmPTZActionList", AlarmPTZActionXml),
                  QF_LIST(AlarmOverlayActionList, "AlarmOverlayActionList", AlarmOverlayActionXml))

QF_DOMAIN_XML_MAP(PIRAlarmAbilityXml, "PIRAlarmAbility", QF_BASE_DOMAIN,
                  QF_FIELD(PIRAlarmSupportFlag, "PIRAlarmSupportFlag"))
// clang-format on

void registerOcclusionCameraMaskVideoLossPIRXml(DomainRegistrar& registrar)
{
    // Also serves as the child of OcclusionDetectionEvent, so one table sets the tags in both
    // places. Its rectangles use the same DetectionAreaXml as the older motion detection
    // parameters.
    QF_REGISTER_MAPPER(registrar, OcclusionDetectionParam);
    // DeviceId and CameraId are the only identifiers here: there is no EventId or PolicyId as in
    // the camera mask and PIR events. Its actions are limited to alarm outputs and PTZ commands.
    QF_REGISTER_MAPPER(registrar, OcclusionDetectionEvent);
    // The one event of these four without an enable flag. Its record fields lack "List" as well as
    // its tags, so a list tag copied from a sibling event would not match.
    QF_REGISTER_MAPPER(registrar, CameraMaskEvent);
    // Has the same two action lists as the occlusion event, but neither a parameter child nor a
    // schedule.
    QF_REGISTER_MAPPER(registrar, VideoLoseDetectionEvent);
    // AlarmInterval sits directly on the event, because this event has no parameter child to hold
    // it.
    QF_REGISTER_MAPPER(registrar, PIRAlarmEvent);
    QF_REGISTER_MAPPER(registrar, PIRAlarmAbility);
}
