/*
 * Binds each recording body to its mapper, defined in the matching .cpp.
 */
#pragma once
// XML mappers of the records in Domain/Commands/RecordBodies.h.

#include "Domain/Commands/RecordBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtScheduleTimeXml, EtScheduleTime);
// Its ScheduleTimeList entries are mapped by EtScheduleTimeXml, declared above.
QF_DECLARE_DOMAIN_XML(EtRecordPolicyXml, EtRecordPolicy);
QF_DECLARE_DOMAIN_XML(EtRecordQueryXml, EtRecordQuery);
QF_DECLARE_DOMAIN_XML(EtRecordTimeSegmentXml, EtRecordTimeSegment);
QF_DECLARE_DOMAIN_XML(EtRecordOpenXml, EtRecordOpen);
QF_DECLARE_DOMAIN_XML(EtRecordSegmentFirstTimeStampRespXml, EtRecordSegmentFirstTimeStampResp);
QF_DECLARE_DOMAIN_XML(EtRecordServiceStateXml, EtRecordServiceState);
// List entries use RecordStateXml, the parameter record's mapper, not this one.
QF_DECLARE_DOMAIN_XML(EtRecordStateXml, EtRecordState);
