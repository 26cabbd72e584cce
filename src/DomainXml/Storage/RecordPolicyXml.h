#pragma once
// Mappers of the schedule record policy and of the schedule record parameter of one
// camera. The record policy of a channel (RecordPolicyXml, the backup file's
// "RecordPolicy" item) is mapped beside the command bodies that carry it, in
// DomainXml/Records/RecordParamsXml.h.

#include "Domain/Records/RecordingParamRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/RecordParamsXml.h"

QF_DECLARE_DOMAIN_XML(ScheduleRecordPolicyXml, ScheduleRecordPolicy);
QF_DECLARE_DOMAIN_XML(ScheduleRecordParamXml, ScheduleRecordParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecordPolicyXml(DomainRegistrar& registrar);
