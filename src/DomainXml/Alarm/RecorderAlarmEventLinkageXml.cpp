/*
 * Maps the recorder's alarm events to XML, along with the records that tie an alarm to its actions
 * and the disk alarm switches. Each event nests one source child, then lists of linkage pairs and
 * of actions. Sources, PTZ actions and recordings use the recorder's own mappers, while alarm
 * outputs use the camera's AlarmOutActionXml. Two mappers here also supply list items elsewhere:
 * NVRAlarmActionXml for the action policy and NetworkAlarmEventXml for the network alarm
 * parameters.
 */
#include "DomainXml/Alarm/RecorderAlarmEventLinkageXml.h"

#include "DomainXml/Alarm/CameraAlarmActionXml.h"
#include "DomainXml/Alarm/RecorderAlarmActionXml.h"
#include "DomainXml/Alarm/RecorderAlarmSourceXml.h"
#include "DomainXml/Device/StringAttributeListXml.h"
#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(AlarmLinkageParamXml, "AlarmLinkageParam", QF_BASE_DOMAIN,
                  QF_FIELD(ActionType, "ActionType"),
                  QF_FIELD(ActionID, "ActionID"))

QF_DOMAIN_XML_MAP(AlarmLinkagePolicyXml, "AlarmLinkagePolicy", QF_BASE_DOMAIN,
                  QF_FIELD(PolicyID, "PolicyID"),
                  QF_FIELD(SourceType, "SourceType"),
                  QF_FIELD(SourceID, "SourceID"),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"),
                  QF_FIELD(ActionOwnerID, "ActionOwnerID"),
                  QF_FIELD(ActionType, "ActionType"),
                  QF_FIELD(ActionID, "ActionID"))

QF_DOMAIN_XML_MAP(SystemAlarmParamXml, "SystemAlarmParam", QF_BASE_DOMAIN,
                  QF_FIELD(DiskFullAlarmEnableFlag, "DiskFullAlarmEnableFlag"),
                  QF_FIELD(DiskIOErrorAlarmEnableFlag, "DiskIOErrorAlarmEnableFlag"),
                  QF_FIELD(DiskLostAlarmEnableFlag, "DiskLostAlarmEnableFlag"))

// An "ActiveIdList" without "ActiveId" children, or none at all, keeps the identifiers
// held; a missing "NVRAlarmActionParamList" keeps the attribute list.
QF_DOMAIN_XML_MAP(NVRAlarmActionXml, "NVRAlarmAction", QF_BASE_DOMAIN,
                  QF_FIELD(ActionType, "ActionType"),
                  QF_VALUES(ActiveIdList, "ActiveIdList", "ActiveId"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_CHILD(NVRAlarmActionParamList, "NVRAlarmActionParamList", VLAttributeListXml))

// The events: the source child first, then the lists in each event's own order. A missing
// source child keeps the source held; a missing list empties that list.
QF_DOMAIN_XML_MAP(IOAlarmEventXml, "IOAlarmEvent", QF_BASE_DOMAIN,
                  QF_CHILD(IOAlarmInSourceParam, "IOAlarmInSourceParam", IOAlarmInSourceParamXml),
                  QF_LIST(AlarmLinkageParamList, "AlarmLinkageParamList", AlarmLinkageParamXml),
                  QF_LIST(PTZActionParamList, "PTZActionParamList", PTZActionParamXml),
                  QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml),
                  QF_LIST(RecordActionParamList, "RecordActionParamList", RecordActionParamXml))

QF_DOMAIN_XML_MAP(MotionDetectEventXml, "MotionDetectEvent", QF_BASE_DOMAIN,
                  QF_CHILD(MotionDetectSourceParam, "MotionDetectSourceParam", MotionDetectSourceParamXml),
                  QF_LIST(AlarmLinkageParamList, "AlarmLinkageParamList", AlarmLinkageParamXml),
                  QF_LIST(PTZActionParamList, "PTZActionParamList", PTZActionParamXml),
                  QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml),
                  QF_LIST(RecordActionParamList, "RecordActionParamList", RecordActionParamXml))

// The alarm outputs before the PTZ actions, and no recording.
QF_DOMAIN_XML_MAP(DiskAlarmEventXml, "DiskAlarmEvent", QF_BASE_DOMAIN,
                  QF_CHILD(DiskAlarmSourceParam, "DiskAlarmSourceParam", DiskAlarmSourceParamXml),
                  QF_LIST(AlarmLinkageParamList, "AlarmLinkageParamList", AlarmLinkageParamXml),
                  QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml),
                  QF_LIST(PTZActionParamList, "PTZActionParamList", PTZActionParamXml))

QF_DOMAIN_XML_MAP(NetworkAlarmEventXml, "NetworkAlarmEvent", QF_BASE_DOMAIN,
                  QF_CHILD(NetworkAlarmSourceParam, "NetworkAlarmSourceParam", NetworkAlarmSourceParamXml),
                  QF_LIST(AlarmLinkageParamList, "AlarmLinkageParamList", AlarmLinkageParamXml),
                  QF_LIST(PTZActionParamList, "PTZActionParamList", PTZActionParamXml))
// clang-format on

// NVRAlarmAction travels only in the list of an AlarmActionPolicy: not registered.
void registerRecorderAlarmEventLinkageXml(DomainRegistrar& registrar)
{
    // This pair of ActionType and ActionID is also the item of "AlarmLinkageParamList" in all four
    // events, so a change to its table reaches each of them.
    QF_REGISTER_MAPPER(registrar, AlarmLinkageParam);
    // A flat record: source, major and minor type, and action stand side by side as plain fields
    // under one PolicyID, with no child or list.
    QF_REGISTER_MAPPER(registrar, AlarmLinkagePolicy);
    QF_REGISTER_MAPPER(registrar, SystemAlarmParam);
    // Its alarm outputs are AlarmOutAction records, not the recorder's IOAlarmOutActionParam; its
    // PTZ actions are the recorder's PTZActionParam, not the camera's AlarmPTZAction.
    QF_REGISTER_MAPPER(registrar, IOAlarmEvent);
    QF_REGISTER_MAPPER(registrar, DiskAlarmEvent);
    // Carries linkage pairs and PTZ actions only, with no list for alarm outputs or recordings.
    QF_REGISTER_MAPPER(registrar, NetworkAlarmEvent);
    // Differs from IOAlarmEvent only in its source child; the four lists and their order are the
    // same. It is a separate record from the camera's MotionDetectionEvent, which has a schedule
    // and an enable flag of its own.
    QF_REGISTER_MAPPER(registrar, MotionDetectEvent);
}
