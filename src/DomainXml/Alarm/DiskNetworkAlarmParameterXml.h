#pragma once
// XML mappers of a device's disk alarm parameters (two forms) and network alarm
// parameters.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(DiskAlarmParamXml, DiskAlarmParam);
QF_DECLARE_DOMAIN_XML(DiskAlarmParamV2Xml, DiskAlarmParamV2);
QF_DECLARE_DOMAIN_XML(NetworkAlarmParamXml, NetworkAlarmParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerDiskNetworkAlarmParameterXml(DomainRegistrar& registrar);
