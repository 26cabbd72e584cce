#pragma once
// XML mappers of two small alarm records: an alarm type with its number, and an alarm
// type given by its major and minor numbers with a name.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmEventXml, AlarmEvent);
QF_DECLARE_DOMAIN_XML(AlarmExTypeXml, AlarmExType);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerAlarmEventTypeXml(DomainRegistrar& registrar);
