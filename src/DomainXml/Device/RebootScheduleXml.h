#pragma once
// Mapper of the reboot times of one week day.

#include "Domain/Records/TimeRebootRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(RebootWeekTimeXml, RebootWeekTime);

void registerRebootScheduleXml(DomainRegistrar& registrar);
