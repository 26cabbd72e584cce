#pragma once
// XML mappers of a camera's tamper and sensor alarms: occlusion detection parameters and
// event, camera mask event, video loss event, PIR alarm event and ability.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/AlarmSourceEventRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(OcclusionDetectionParamXml, OcclusionDetectionParam);
QF_DECLARE_DOMAIN_XML(OcclusionDetectionEventXml, OcclusionDetectionEvent);
QF_DECLARE_DOMAIN_XML(CameraMaskEventXml, CameraMaskEvent);
QF_DECLARE_DOMAIN_XML(VideoLoseDetectionEventXml, VideoLoseDetectionEvent);
QF_DECLARE_DOMAIN_XML(PIRAlarmEventXml, PIRAlarmEvent);
QF_DECLARE_DOMAIN_XML(PIRAlarmAbilityXml, PIRAlarmAbility);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerOcclusionCameraMaskVideoLossPIRXml(DomainRegistrar& registrar);
