#pragma once
// XML mappers of schedules: a whole schedule as a list of time spans. The mapper of one
// time span, ScheduleTimeXml, is in DomainXml/Records/RecordParamsXml.h.

#include "Domain/Records/ScheduleRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/RecordParamsXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ScheduleTimeParamXml, ScheduleTimeParam);

void registerScheduleXml(DomainRegistrar& registrar);
