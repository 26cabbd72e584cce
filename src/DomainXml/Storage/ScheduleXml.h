#pragma once
// Mapper of a whole schedule: its list of time spans.

#include "Domain/Records/ScheduleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ScheduleTimeParamXml, ScheduleTimeParam);

void registerScheduleXml(DomainRegistrar& registrar);
