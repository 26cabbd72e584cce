#pragma once
// XML mapper of a camera's alarm input event: which input raises it, its schedule and the
// four lists of actions it sets off.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmIOEventXml, AlarmIOEvent);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerAlarmInputEventXml(DomainRegistrar& registrar);
