#pragma once
// XML mappers of a manual alarm and of one alarm type.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/AlarmServiceRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(ManualAlarmParamXml, ManualAlarmParam);
QF_DECLARE_DOMAIN_XML(AlarmTypeXml, AlarmType);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerManualAlarmAlarmTypeXml(DomainRegistrar& registrar);
