#pragma once
// XML mappers of a device's timed reboot: the plan with its reboot times, one reboot
// time, and the reboot times of one day of the week that the recorder's plan lists.

#include "Domain/Records/TimeRebootRecords.h"
#include "Domain/Records/TimeRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(RebootTimeXml, RebootTime);
QF_DECLARE_DOMAIN_XML(TimeRebootParamXml, TimeRebootParam);
// No factory entry: only the recorder's timed-reboot mapper nests it.
QF_DECLARE_DOMAIN_XML(RebootWeekTimeXml, RebootWeekTime);

void registerRebootScheduleXml(DomainRegistrar& registrar);
