#pragma once
// Mapper of the alarm output that an alarm drives on a device.

#include "Domain/Records/AlarmActionRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AlarmOutActionXml, AlarmOutAction);

void registerCameraAlarmActionXml(DomainRegistrar& registrar);
