/*
 * Declares the mappers of recordings, their states, time segments, schedules, snapshot settings
 * and policies; several of them also serve as child or item mappers in the storage maps.
 */
#pragma once
// XML mappers of the records in Domain/Records/RecordParams.h.

#include "Domain/Records/RecordParams.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(RecordInfoXml, RecordInfo);
QF_DECLARE_DOMAIN_XML(RecordStateXml, RecordState);
QF_DECLARE_DOMAIN_XML(ScheduleTimeXml, ScheduleTime);
QF_DECLARE_DOMAIN_XML(RecordTimeSegmentXml, RecordTimeSegment);
QF_DECLARE_DOMAIN_XML(SnapshotParameterXml, SnapshotParameter);
QF_DECLARE_DOMAIN_XML(RecordPolicyXml, RecordPolicy);
