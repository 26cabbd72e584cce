/*
 * Maps the recorder's alarm source records to and from XML through row tables, one per record. The
 * alarm-input, motion, disk and network tables take the common source table as a base in the same
 * element, so their own rows stand beside the common ones, not in a nested child. A change to a
 * common row therefore changes the XML of those four sources as well as that of the common record.
 * The function at the end hands the mappers to the registrar.
 */
#include "DomainXml/Alarm/RecorderAlarmSourceXml.h"

#include "DomainXml/Alarm/MotionDetectionXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/ScheduleXml.h"

// The common part: five attributes and the schedule as the first child "AlarmTime".
// clang-format off
QF_DOMAIN_XML_MAP(AlarmSourceParamXml, "AlarmSourceParam", QF_BASE_DOMAIN,
                  QF_FIELD(SourceType, "SourceType"),
                  QF_FIELD(SourceID, "SourceID"),
                  QF_FIELD(SourceName, "SourceName"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_CHILD(AlarmTime, "AlarmTime", ScheduleTimeParamXml),
                  QF_FIELD(AlarmInterval, "AlarmInterval"))

QF_DOMAIN_XML_MAP(IOAlarmInSourceParamXml, "IOAlarmInSourceParam", QF_BASE_SAME_ELEMENT(AlarmSourceParamXml),
                  QF_FIELD(ValidLevel, "ValidLevel"))

QF_DOMAIN_XML_MAP(MotionDetectSourceParamXml, "MotionDetectSourceParam", QF_BASE_SAME_ELEMENT(AlarmSourceParamXml),
                  QF_CHILD(MotionDetectionParam, "MotionDetectionParam", MotionDetectionParamV2Xml))

// "DiskErrorlAlarmEnableFlag" is the device's spelling, in both directions.
QF_DOMAIN_XML_MAP(DiskAlarmSourceParamXml, "DiskAlarmSourceParam", QF_BASE_SAME_ELEMENT(AlarmSourceParamXml),
                  QF_FIELD(DiskFullAlarmEnableFlag, "DiskFullAlarmEnableFlag"),
                  QF_FIELD(AlarmThreshold, "AlarmThreshold"),
                  QF_FIELD(DiskErrorlAlarmEnableFlag, "DiskErrorlAlarmEnableFlag"),
                  QF_FIELD(NoDiskAlarmEnableFlag, "NoDiskAlarmEnableFlag"))

QF_DOMAIN_XML_MAP(NetworkAlarmSourceParamXml, "NetworkAlarmSourceParam", QF_BASE_SAME_ELEMENT(AlarmSourceParamXml),
                  QF_NO_FIELDS)

QF_DOMAIN_XML_MAP(AlarmSourceIDXml, "AlarmSourceID", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))
// clang-format on

void registerRecorderAlarmSourceXml(DomainRegistrar& registrar)
{
    // The common part gets an entry of its own besides serving as a base, so it can also stand as
    // a plain "AlarmSourceParam" element.
    QF_REGISTER_MAPPER(registrar, AlarmSourceParam);
    QF_REGISTER_MAPPER(registrar, IOAlarmInSourceParam);
    QF_REGISTER_MAPPER(registrar, MotionDetectSourceParam);
    QF_REGISTER_MAPPER(registrar, DiskAlarmSourceParam);
    // This table adds no rows to the common part, but the record type and element name are its
    // own, so it still needs a separate entry.
    QF_REGISTER_MAPPER(registrar, NetworkAlarmSourceParam);
    QF_REGISTER_MAPPER(registrar, AlarmSourceID);
}
