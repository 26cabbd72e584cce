#pragma once
// XML mappers of the actions an alarm sets off on a camera: driving an alarm output.

#include "Domain/Records/AlarmActionRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AlarmOutActionXml, AlarmOutAction);

void registerCameraAlarmActionXml(DomainRegistrar& registrar);
