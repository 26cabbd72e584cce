#pragma once
// XML mapper of the recorder's alarm action policy: for one alarm, the actions it sets off.

#include "Domain/Records/AlarmLinkageRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmActionPolicyXml, AlarmActionPolicy);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecorderAlarmActionPolicyXml(DomainRegistrar& registrar);
