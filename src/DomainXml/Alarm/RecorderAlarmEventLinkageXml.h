#pragma once
// Mapper of one action linked to a recorder alarm event.

#include "Domain/Records/AlarmActionRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AlarmLinkageParamXml, AlarmLinkageParam);

void registerRecorderAlarmEventLinkageXml(DomainRegistrar& registrar);
