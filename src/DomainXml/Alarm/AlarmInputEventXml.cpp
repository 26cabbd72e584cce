/*
 * Maps an alarm input event to one element: its own values as fields, its schedule as a child and
 * its actions as four lists. The nested parts are handled by mapper classes named in the map,
 * which is why their headers are included.
 */
#include "DomainXml/Alarm/AlarmInputEventXml.h"

#include "DomainXml/Alarm/CameraAlarmActionXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/ScheduleXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(AlarmIOEventXml, "AlarmIOEvent", QF_BASE_DOMAIN,
                  QF_FIELD(EventId, "EventId"),
                  QF_FIELD(PolicyId, "PolicyId"),
                  QF_FIELD(AlarmInId, "AlarmInId"),
                  QF_FIELD(AlarmIOEnableFlag, "AlarmIOEnableFlag"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_CHILD(ScheduleTimeParam, "ScheduleTimeParam", ScheduleTimeParamXml),
                  QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml),
                  QF_LIST(AlarmRecordActionList, "AlarmRecordActionList", AlarmRecordActionXml),
                  QF_LIST(AlarmPTZActionList, "AlarmPTZActionList", AlarmPTZActionXml),
                  QF_LIST(AlarmOverlayActionList, "AlarmOverlayActionList", AlarmOverlayActionXml))
// clang-format on

void registerAlarmInputEventXml(DomainRegistrar& registrar)
{
    // Only the event itself is registered here; the mappers of its camera actions are registered
    // by registerCameraAlarmActionXml.
    QF_REGISTER_MAPPER(registrar, AlarmIOEvent);
}
