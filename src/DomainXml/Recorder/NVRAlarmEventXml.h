#pragma once
// Mappers of the recorder's intelligence and video-loss alarm events and their sources, of
// the alarm source of a recording with its disk, and of a user's event.

#include "Domain/Records/AlarmSourceEventRecords.h"
#include "Domain/Records/RecorderParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(NVRIntelligenceAlarmXml, NVRIntelligenceAlarm);
QF_DECLARE_DOMAIN_XML(VideoLostAlarmParamXml, VideoLostAlarmParam);
QF_DECLARE_DOMAIN_XML(RecordAlarmSourceParamXml, RecordAlarmSourceParam);
QF_DECLARE_DOMAIN_XML(NVRIntelligenceAlarmEventXml, NVRIntelligenceAlarmEvent);
QF_DECLARE_DOMAIN_XML(VideoLostAlarmEventXml, VideoLostAlarmEvent);
QF_DECLARE_DOMAIN_XML(UserParamEventXml, UserParamEvent);

void registerNVRAlarmEventXml(DomainRegistrar& registrar);
