#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"

#include "DomainXml/Alarm/CameraAlarmActionXml.h"
#include "DomainXml/Alarm/RecorderAlarmActionXml.h"
#include "DomainXml/Alarm/RecorderAlarmEventLinkageXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/ScheduleXml.h"

using analysis_xml::kRequiredChild;

// clang-format off
QF_DOMAIN_XML_ELEMENT_MAP(IntelligentEventXml, QF_BASE_DOMAIN,
                          QF_FIELD(SourceType, "SourceType"),
                          QF_FIELD(SourceID, "SourceID"),
                          QF_FIELD(SourceName, "SourceName"),
                          QF_FIELD(EnableFlag, "EnableFlag"),
                          QF_FIELD(AlarmInterval, "AlarmInterval", domain_xml::Required),
                          QF_CHILD(ScheduleTimeParam, "ScheduleTimeParam", ScheduleTimeParamXml, kRequiredChild),
                          QF_LIST(AlarmLinkageParamList, "AlarmLinkageParamList", AlarmLinkageParamXml, kRequiredChild),
                          QF_LIST(PTZActionParamList, "PTZActionParamList", PTZActionParamXml, kRequiredChild),
                          QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml, kRequiredChild),
                          QF_LIST(RecordActionParamList, "RecordActionParamList", RecordActionParamXml, kRequiredChild))
// clang-format on

void registerAnalysisFrameIntelligentEventXml(DomainRegistrar&) {}
