#include "DomainXml/Alarm/RecorderAlarmSourceXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/ScheduleXml.h"

// The schedule travels as the child "AlarmTime", between the flag and the interval.
QF_DOMAIN_XML_MAP(AlarmSourceParamXml, "AlarmSourceParam", QF_BASE_DOMAIN,
                  QF_FIELD(SourceType, "SourceType"),
                  QF_FIELD(SourceID, "SourceID"),
                  QF_FIELD(SourceName, "SourceName"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_CHILD(AlarmTime, "AlarmTime", ScheduleTimeParamXml),
                  QF_FIELD(AlarmInterval, "AlarmInterval"))

void registerRecorderAlarmSourceXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AlarmSourceParam);
}
