#pragma once
// XML mappers of a device's system services, its configuration change flags and the two
// reply records. The working state with its statistics has its mappers (DeviceWorkStateXml,
// CpuStatisticXml, MemStatisticXml) in DomainXml/Records/DeviceWorkStateXml.h.

#include "Domain/Records/DeviceIdentityRecords.h"
#include "Domain/Records/LogDeviceStateRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/DeviceWorkStateXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(SystemServiceInfoXml, SystemServiceInfo);
QF_DECLARE_DOMAIN_XML(ConfigChangeFlagXml, ConfigChangeFlag);
QF_DECLARE_DOMAIN_XML(ResponseInfoXml, ResponseInfo);
QF_DECLARE_DOMAIN_XML(ResponseXml, Response);

void registerDeviceStateStatisticsXml(DomainRegistrar& registrar);
