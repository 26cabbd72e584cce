#include "Domain/Records/ScheduleRecords.h"

#include "DomainXml/DomainRegistrar.h"

// ScheduleTime is registered with its mapper among the records the command bodies nest.
void registerScheduleRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, ScheduleTimeParam);
    QF_REGISTER_RECORD(registrar, ScheduleTimeSegment);
}
