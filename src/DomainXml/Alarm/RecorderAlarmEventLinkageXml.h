#pragma once
// XML mappers of the recorder's alarm events (one source with the lists of what it sets
// off), linkage records, disk-alarm switches and the actions of an alarm action policy.

#include "Domain/Records/AlarmLinkageRecords.h"
#include "Domain/Records/AlarmServiceRecords.h"
#include "Domain/Records/AlarmSourceEventRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmLinkageParamXml, AlarmLinkageParam);
QF_DECLARE_DOMAIN_XML(AlarmLinkagePolicyXml, AlarmLinkagePolicy);
QF_DECLARE_DOMAIN_XML(SystemAlarmParamXml, SystemAlarmParam);
QF_DECLARE_DOMAIN_XML(NVRAlarmActionXml, NVRAlarmAction);
QF_DECLARE_DOMAIN_XML(IOAlarmEventXml, IOAlarmEvent);
QF_DECLARE_DOMAIN_XML(DiskAlarmEventXml, DiskAlarmEvent);
QF_DECLARE_DOMAIN_XML(NetworkAlarmEventXml, NetworkAlarmEvent);
QF_DECLARE_DOMAIN_XML(MotionDetectEventXml, MotionDetectEvent);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecorderAlarmEventLinkageXml(DomainRegistrar& registrar);
