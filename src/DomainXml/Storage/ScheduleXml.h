#pragma once
// XML mappers of schedules: a whole schedule as the list of its time spans.

#include "Domain/Records/ScheduleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ScheduleTimeParamXml, ScheduleTimeParam);

void registerScheduleXml(DomainRegistrar& registrar);
