#pragma once
// XML mappers of the schedules: a whole schedule as a list of time spans.

#include "Domain/Records/ScheduleRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(ScheduleTimeParamXml, ScheduleTimeParam);
