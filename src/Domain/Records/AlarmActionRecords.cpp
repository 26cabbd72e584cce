/*
 * Enters the alarm action records in the registrar passed in, the common base as well as the
 * classes derived from it, since each has its own type number: 5058 for AlarmActionParam, 5062 for
 * SMTPActionParam.
 */
#include "Domain/Records/AlarmActionRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerAlarmActionRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AlarmActionParam);
    QF_REGISTER_RECORD(registrar, SMTPActionParam);
    QF_REGISTER_RECORD(registrar, IOAlarmOutActionParam);
    QF_REGISTER_RECORD(registrar, RecordActionParam);
    QF_REGISTER_RECORD(registrar, PTZActionParam);
    QF_REGISTER_RECORD(registrar, AlarmOutAction);
    QF_REGISTER_RECORD(registrar, AlarmRecordAction);
    QF_REGISTER_RECORD(registrar, AlarmPTZAction);
    QF_REGISTER_RECORD(registrar, AlarmOverlayAction);
    QF_REGISTER_RECORD(registrar, AlarmLinkageParam);
    QF_REGISTER_RECORD(registrar, AlarmActionID);
}
