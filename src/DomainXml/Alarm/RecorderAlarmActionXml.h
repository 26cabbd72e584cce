#pragma once
// XML mappers of the recorder's alarm actions: the common action part, written first on
// the element of every derived action, and the recording and PTZ actions.

#include "Domain/Records/AlarmActionRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AlarmActionParamXml, AlarmActionParam);
QF_DECLARE_DOMAIN_XML(RecordActionParamXml, RecordActionParam);
QF_DECLARE_DOMAIN_XML(PTZActionParamXml, PTZActionParam);

void registerRecorderAlarmActionXml(DomainRegistrar& registrar);
