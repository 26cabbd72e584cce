#include "DomainXml/Recorder/NVRAlarmEventXml.h"

#include "DomainXml/Alarm/CameraAlarmActionXml.h"
#include "DomainXml/Alarm/RecorderAlarmActionXml.h"
#include "DomainXml/Alarm/RecorderAlarmEventLinkageXml.h"
#include "DomainXml/Alarm/RecorderAlarmSourceXml.h"
#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// The two sources are the alarm source part alone; their list items and those of the two
// events are "SessionParam", as the device names them.
// clang-format off
QF_DOMAIN_XML_MAP(NVRIntelligenceAlarmXml, "SessionParam", QF_BASE_SAME_ELEMENT(AlarmSourceParamXml),
                  QF_NO_FIELDS)

QF_DOMAIN_XML_MAP(VideoLostAlarmParamXml, "SessionParam", QF_BASE_SAME_ELEMENT(AlarmSourceParamXml),
                  QF_NO_FIELDS)

QF_DOMAIN_XML_MAP(RecordAlarmSourceParamXml, "RecordAlarmSourceParam", QF_BASE_SAME_ELEMENT(AlarmSourceParamXml),
                  QF_FIELD(DiskID, "DiskID"))
// clang-format on

// Each action list that cannot be written or found is reported, and reading goes on; a
// missing list ends empty.
#define QF_NVR_EVENT_ACTION_LISTS                                                                        \
    QF_LIST(AlarmLinkageParamList, "AlarmLinkageParamList", AlarmLinkageParamXml, ReportWrite | ReportList), \
        QF_LIST(PTZActionParamList, "PTZActionParamList", PTZActionParamXml, ReportWrite | ReportList),      \
        QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml, ReportWrite | ReportList),      \
        QF_LIST(RecordActionParamList, "RecordActionParamList", RecordActionParamXml, ReportWrite | ReportList), \
        QF_LIST(SMTPActionParamList, "SMTPActionParamList", SMTPActionParamXml, ReportWrite | ReportList)

// clang-format off
QF_DOMAIN_XML_MAP(NVRIntelligenceAlarmEventXml, "SessionParam", QF_BASE_DOMAIN,
                  QF_CHILD(NVRIntelligenceAlarm, "NVRIntelligenceAlarm", NVRIntelligenceAlarmXml),
                  QF_NVR_EVENT_ACTION_LISTS)

QF_DOMAIN_XML_MAP(VideoLostAlarmEventXml, "SessionParam", QF_BASE_DOMAIN,
                  QF_CHILD(VideoLostAlarmParam, "VideoLostAlarmParam", VideoLostAlarmParamXml),
                  QF_NVR_EVENT_ACTION_LISTS)
// clang-format on

#undef QF_NVR_EVENT_ACTION_LISTS

// List items "CloseVideo", as the device names them; both attributes are reported when
// missing and set all the same.
// clang-format off
QF_DOMAIN_XML_MAP(UserParamEventXml, "CloseVideo", QF_BASE_DOMAIN,
                  QF_FIELD(UserName, "UserName", ReportProperty),
                  QF_FIELD(EventId, "EventId", ReportProperty))
// clang-format on

void registerNVRAlarmEventXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, NVRIntelligenceAlarm);
    QF_REGISTER_MAPPER(registrar, VideoLostAlarmParam);
    QF_REGISTER_MAPPER(registrar, RecordAlarmSourceParam);
    QF_REGISTER_MAPPER(registrar, NVRIntelligenceAlarmEvent);
    QF_REGISTER_MAPPER(registrar, VideoLostAlarmEvent);
    QF_REGISTER_MAPPER(registrar, UserParamEvent);
}
