#include "Domain/Records/AlarmActionRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerAlarmActionRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AlarmOutAction);
    QF_REGISTER_RECORD(registrar, AlarmActionParam);
    QF_REGISTER_RECORD(registrar, RecordActionParam);
    QF_REGISTER_RECORD(registrar, PTZActionParam);
    QF_REGISTER_RECORD(registrar, AlarmLinkageParam);
}
