/*
 * Adds the linked actions, the policies and the log and query records to the caller's registrar,
 * one line per class in a list kept by hand. Rows such as AlarmInfoRecordSet have their own entry
 * beside the result that lists them.
 */
#include "Domain/Records/AlarmLinkageRecords.h"

#include "DomainXml/DomainRegistrar.h"

// NVRAlarmAction has no factory entry: it lives only in the list of an AlarmActionPolicy.
void registerAlarmLinkageRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AlarmAction);
    QF_REGISTER_RECORD(registrar, SendMailAction);
    QF_REGISTER_RECORD(registrar, AlarmPTZActionEx);
    QF_REGISTER_RECORD(registrar, AlarmRecordPolicy);
    QF_REGISTER_RECORD(registrar, AlarmLinkagePolicy);
    QF_REGISTER_RECORD(registrar, AlarmActionPolicy);
    QF_REGISTER_RECORD(registrar, AlarmLogQueryParam);
    QF_REGISTER_RECORD(registrar, AlarmLogRecordSet);
    QF_REGISTER_RECORD(registrar, AlarmQueryInfo);
    QF_REGISTER_RECORD(registrar, AlarmQueryResult);
    QF_REGISTER_RECORD(registrar, AlarmInfoRecordSet);
    QF_REGISTER_RECORD(registrar, AlarmInfo);
}
