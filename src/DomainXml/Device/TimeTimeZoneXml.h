#pragma once
// XML mappers of a device's clock, date and time settings, time zone, the zones it offers,
// its time server and a time-out. The broken-down time that many records embed has its
// mapper, TimeStructXml, in DomainXml/Records/TimeStructXml.h.

#include "Domain/Records/NetworkConfigRecords.h"
#include "Domain/Records/TimeRebootRecords.h"
#include "Domain/Records/TimeRecords.h"
#include "Domain/Records/ValueRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/TimeStructXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(DeviceTimeXml, DeviceTime);
QF_DECLARE_DOMAIN_XML(DeviceDateTimeXml, DeviceDateTime);
QF_DECLARE_DOMAIN_XML(TimeZoneParamXml, TimeZoneParam);
QF_DECLARE_DOMAIN_XML(TimeZoneTypeXml, TimeZoneType);
QF_DECLARE_DOMAIN_XML(TimeZoneAbilityXml, TimeZoneAbility);
QF_DECLARE_DOMAIN_XML(NTPParamXml, NTPParam);
QF_DECLARE_DOMAIN_XML(TimeOutXml, TimeOut);

void registerTimeTimeZoneXml(DomainRegistrar& registrar);
