#pragma once
// Mappers of the search for recorded video: its condition, its query info, the found
// time segments and the recorded span of one channel.

#include "Domain/Records/RecordingParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(RecordQueryConditionXml, RecordQueryCondition);
QF_DECLARE_DOMAIN_XML(RecordQueryInfoXml, RecordQueryInfo);
QF_DECLARE_DOMAIN_XML(RecordQueryResultXml, RecordQueryResult);
QF_DECLARE_DOMAIN_XML(RecordSummaryInfoXml, RecordSummaryInfo);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecordQueryXml(DomainRegistrar& registrar);
