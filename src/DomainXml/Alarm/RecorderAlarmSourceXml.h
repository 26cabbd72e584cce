#pragma once
// XML mappers of the recorder's alarm sources: the common source part with its schedule,
// the alarm-input, motion, disk and network sources built on it, and the bare source
// number.

#include "Domain/Records/AlarmSourceEventRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmSourceParamXml, AlarmSourceParam);
QF_DECLARE_DOMAIN_XML(IOAlarmInSourceParamXml, IOAlarmInSourceParam);
QF_DECLARE_DOMAIN_XML(MotionDetectSourceParamXml, MotionDetectSourceParam);
QF_DECLARE_DOMAIN_XML(DiskAlarmSourceParamXml, DiskAlarmSourceParam);
QF_DECLARE_DOMAIN_XML(NetworkAlarmSourceParamXml, NetworkAlarmSourceParam);
QF_DECLARE_DOMAIN_XML(AlarmSourceIDXml, AlarmSourceID);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecorderAlarmSourceXml(DomainRegistrar& registrar);
