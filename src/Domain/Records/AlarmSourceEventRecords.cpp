#include "Domain/Records/AlarmSourceEventRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerAlarmSourceEventRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AlarmSourceParam);
}
