#pragma once
// Mappers of the recorder's alarm actions: the common action part and the mail, recording
// and PTZ actions built on it.

#include "Domain/Records/AlarmActionRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AlarmActionParamXml, AlarmActionParam);
QF_DECLARE_DOMAIN_XML(SMTPActionParamXml, SMTPActionParam);
QF_DECLARE_DOMAIN_XML(RecordActionParamXml, RecordActionParam);
QF_DECLARE_DOMAIN_XML(PTZActionParamXml, PTZActionParam);

void registerRecorderAlarmActionXml(DomainRegistrar& registrar);
