/*
 * Maps two forms of scheduled recording to XML. Both nest ScheduleTimeParamXml, taken from
 * ScheduleXml.h, under the same child name, so a change to that map alters both.
 */
#include "DomainXml/Storage/RecordPolicyXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/ScheduleXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(ScheduleRecordPolicyXml, "ScheduleRecordPolicy", QF_BASE_DOMAIN,
                  QF_FIELD(ScheduleRecordOpen, "ScheduleRecordOpen"),
                  QF_FIELD(ScheduleRecordType, "ScheduleRecordType"),
                  QF_CHILD(ScheduleTimeParam, "ScheduleTimeParam", ScheduleTimeParamXml))

// "EnableRecordAudio" is set after the schedule child, so it stands last.
QF_DOMAIN_XML_MAP(ScheduleRecordParamXml, "ScheduleRecordParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(EnableRecord, "EnableRecord"),
                  QF_FIELD(ScheduleRecordType, "ScheduleRecordType"),
                  QF_CHILD(ScheduleTimeParam, "ScheduleTimeParam", ScheduleTimeParamXml),
                  QF_FIELD(EnableRecordAudio, "EnableRecordAudio"))
// clang-format on

void registerRecordPolicyXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ScheduleRecordPolicy);
    // This form adds the device, the camera and the audio switch, and names its recording switch
    // "EnableRecord" where the policy has "ScheduleRecordOpen"; the two are not interchangeable on
    // reading.
    QF_REGISTER_MAPPER(registrar, ScheduleRecordParam);
}
