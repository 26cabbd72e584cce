#pragma once
// Mapper of an alarm type given as a major and a minor type number with a name; the
// record query condition nests a list of them.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmExTypeXml, AlarmExType);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerAlarmEventTypeXml(DomainRegistrar& registrar);
