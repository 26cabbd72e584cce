#pragma once
// XML mappers of the recorder's alarm events and linkages: one linked action of an event.

#include "Domain/Records/AlarmActionRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AlarmLinkageParamXml, AlarmLinkageParam);

void registerRecorderAlarmEventLinkageXml(DomainRegistrar& registrar);
