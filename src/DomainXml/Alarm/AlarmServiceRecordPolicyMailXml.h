#pragma once
// XML mappers of a camera's general alarm settings: the alarm interval, the alarm centre,
// the alarm recording policy and the mail action of an alarm.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/AlarmLinkageRecords.h"
#include "Domain/Records/AlarmServiceRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmParamXml, AlarmParam);
QF_DECLARE_DOMAIN_XML(AlarmServiceParamXml, AlarmServiceParam);
QF_DECLARE_DOMAIN_XML(AlarmRecordPolicyXml, AlarmRecordPolicy);
QF_DECLARE_DOMAIN_XML(SendMailActionXml, SendMailAction);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerAlarmServiceRecordPolicyMailXml(DomainRegistrar& registrar);
