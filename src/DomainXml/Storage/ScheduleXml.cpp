#include "DomainXml/Storage/ScheduleXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/RecordParamsXml.h"

// The element, named by its user, holds one "ScheduleTimeList" child, also for an empty
// schedule; a missing list reads as an empty schedule.
QF_DOMAIN_XML_MAP(ScheduleTimeParamXml, "ScheduleTimeParam", QF_BASE_DOMAIN,
                  QF_LIST(ScheduleTimeList, "ScheduleTimeList", ScheduleTimeXml))

void registerScheduleXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ScheduleTimeParam);
}
