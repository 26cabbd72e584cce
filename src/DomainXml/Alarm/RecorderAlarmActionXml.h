#pragma once
// XML mappers of the recorder's alarm actions: the common action part, the mail,
// recording, PTZ and alarm-output actions built on it, and the bare action number.

#include "Domain/Records/AlarmActionRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmActionParamXml, AlarmActionParam);
QF_DECLARE_DOMAIN_XML(SMTPActionParamXml, SMTPActionParam);
QF_DECLARE_DOMAIN_XML(RecordActionParamXml, RecordActionParam);
QF_DECLARE_DOMAIN_XML(PTZActionParamXml, PTZActionParam);
QF_DECLARE_DOMAIN_XML(IOAlarmOutActionParamXml, IOAlarmOutActionParam);
QF_DECLARE_DOMAIN_XML(AlarmActionIDXml, AlarmActionID);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecorderAlarmActionXml(DomainRegistrar& registrar);
