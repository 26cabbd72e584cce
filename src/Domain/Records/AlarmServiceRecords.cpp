#include "Domain/Records/AlarmServiceRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerAlarmServiceRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, BlindAreaParam);
}
