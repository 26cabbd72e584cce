#pragma once
// Mappers of schedules: a span without a day, the spans of one week day and a whole
// schedule. ScheduleTimeParamXml is the one form of a schedule wherever a record holds
// one; its users name the element. The span of a week day (ScheduleTimeXml) is mapped
// beside the recording policy, in DomainXml/Records/RecordParamsXml.h.

#include "Domain/Records/RecordingParamRecords.h"
#include "Domain/Records/ScheduleRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/RecordParamsXml.h"

QF_DECLARE_DOMAIN_XML(ScheduleTimeSegmentXml, ScheduleTimeSegment);
QF_DECLARE_DOMAIN_XML(ScheduleWeekXml, ScheduleWeek);
QF_DECLARE_DOMAIN_XML(ScheduleTimeParamXml, ScheduleTimeParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerScheduleXml(DomainRegistrar& registrar);
