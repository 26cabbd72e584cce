#pragma once
// XML mappers of the alarm queries and alarm logs: the query conditions, the query
// answer with its rows, and the alarm records. The mapper of the alarm history query
// AlarmInfoExQueryParamXml stands beside the command bodies that carry it
// (DomainXml/Records/AlarmParamsXml.h).

#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/AlarmLinkageRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmQueryInfoXml, AlarmQueryInfo);
QF_DECLARE_DOMAIN_XML(AlarmQueryResultXml, AlarmQueryResult);
QF_DECLARE_DOMAIN_XML(AlarmInfoRecordSetXml, AlarmInfoRecordSet);
QF_DECLARE_DOMAIN_XML(AlarmInfoXml, AlarmInfo);
QF_DECLARE_DOMAIN_XML(AlarmLogQueryParamXml, AlarmLogQueryParam);
QF_DECLARE_DOMAIN_XML(AlarmLogRecordSetXml, AlarmLogRecordSet);
QF_DECLARE_DOMAIN_XML(AlarmDataXml, AlarmData);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerAlarmQueryLogXml(DomainRegistrar& registrar);
