#pragma once
// XML mappers of what an alarm sets off on a camera: an alarm output, a recording, a PTZ
// command, an on-screen display, and the composite alarm action with its mail, PTZ
// commands and alarm outputs.

#include "Domain/Records/AlarmActionRecords.h"
#include "Domain/Records/AlarmLinkageRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmOutActionXml, AlarmOutAction);
QF_DECLARE_DOMAIN_XML(AlarmRecordActionXml, AlarmRecordAction);
QF_DECLARE_DOMAIN_XML(AlarmPTZActionXml, AlarmPTZAction);
QF_DECLARE_DOMAIN_XML(AlarmPTZActionExXml, AlarmPTZActionEx);
QF_DECLARE_DOMAIN_XML(AlarmOverlayActionXml, AlarmOverlayAction);
QF_DECLARE_DOMAIN_XML(AlarmActionXml, AlarmAction);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerCameraAlarmActionXml(DomainRegistrar& registrar);
