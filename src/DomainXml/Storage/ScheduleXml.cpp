#include "DomainXml/Storage/ScheduleXml.h"

#include "DomainXml/DomainRegistrar.h"

// The element is named by its user ("ScheduleTimeParam", "AlarmTime"); it holds one
// "ScheduleTimeList", written also for an empty schedule.
QF_DOMAIN_XML_MAP(ScheduleTimeParamXml, "ScheduleTimeParam", QF_BASE_DOMAIN,
                  QF_LIST(ScheduleTimeList, "ScheduleTimeList", ScheduleTimeXml))

void registerScheduleXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ScheduleTimeParam);
}
