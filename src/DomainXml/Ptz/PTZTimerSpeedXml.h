#pragma once
// Mappers of the PTZ timer with its time segments, of a channel's PTZ speed, and of the
// speed settings of a PTZ device with their stages.

#include "Domain/Records/PtzAbilityRecords.h"
#include "Domain/Records/PtzRecords.h"
#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PTZTimerXml, PTZTimer);
QF_DECLARE_DOMAIN_XML(PTZTimerTimeSegmentXml, PTZTimerTimeSegment);
QF_DECLARE_DOMAIN_XML(PTZSpeedXml, PTZSpeed);
QF_DECLARE_DOMAIN_XML(PTZSpeedParamXml, PTZSpeedParam);
QF_DECLARE_DOMAIN_XML(PTZStageToSpeedParamXml, PTZStageToSpeedParam);

void registerPTZTimerSpeedXml(DomainRegistrar& registrar);
