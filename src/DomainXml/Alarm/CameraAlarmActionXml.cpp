#include "DomainXml/Alarm/CameraAlarmActionXml.h"

#include "DomainXml/Alarm/AlarmServiceRecordPolicyMailXml.h"
#include "DomainXml/Alarm/RecorderAlarmActionXml.h"
#include "DomainXml/Display/OSDParameterXml.h"
#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(AlarmOutActionXml, "AlarmOutAction", QF_BASE_SAME_ELEMENT(AlarmActionParamXml),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(AlarmOutId, "AlarmOutId"),
                  QF_FIELD(AlarmOutFlag, "AlarmOutFlag"),
                  QF_FIELD(EventTypeId, "EventTypeId"),
                  QF_FIELD(AlarmTime, "AlarmTime"))

QF_DOMAIN_XML_MAP(AlarmRecordActionXml, "AlarmRecordAction", QF_BASE_SAME_ELEMENT(AlarmActionParamXml),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(PreRecordTime, "PreRecordTime"),
                  QF_FIELD(RecordTime, "RecordTime"),
                  QF_FIELD(EventTypeId, "EventTypeId"),
                  QF_FIELD(EnableRecordAudio, "EnableRecordAudio"))

// The command's length is a field of its own, written and read as it stands.
QF_DOMAIN_XML_MAP(AlarmPTZActionXml, "AlarmPTZAction", QF_BASE_DOMAIN,
                  QF_FIELD(EventTypeId, "EventTypeId"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(ComId, "ComId"),
                  QF_FIELD(PtzId, "PtzId"),
                  QF_FIELD(PtzOperationCmd, "PtzOperationCmd"),
                  QF_FIELD(PtzOperationCmdLen, "PtzOperationCmdLen"),
                  QF_FIELD(Reserve, "Reserve"))

QF_DOMAIN_XML_MAP(AlarmPTZActionExXml, "AlarmPTZActionEx", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(PtzCmd, "PtzCmd"))

QF_DOMAIN_XML_MAP(AlarmOverlayActionXml, "AlarmOverlayAction", QF_BASE_DOMAIN,
                  QF_FIELD(EventTypeId, "EventTypeId"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_CHILD(OSDInfo, "OSDInfo", OSDInfoXml))

// "AlarmOutList" holds one "AlarmOut" element per output, the number in its attribute of
// the same name; a list element without "AlarmOut" children, or none at all, leaves the
// held outputs as they are, while a missing "AlarmPTZList" empties the PTZ list.
QF_DOMAIN_XML_MAP(AlarmActionXml, "AlarmAction", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"),
                  QF_FIELD(SourceId, "SourceId"),
                  QF_CHILD(SendMailAction, "SendMailAction", SendMailActionXml),
                  QF_LIST(AlarmPTZList, "AlarmPTZList", AlarmPTZActionExXml),
                  QF_VALUES(AlarmOutList, "AlarmOutList", "AlarmOut"))
// clang-format on

void registerCameraAlarmActionXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AlarmOutAction);
    QF_REGISTER_MAPPER(registrar, AlarmRecordAction);
    QF_REGISTER_MAPPER(registrar, AlarmPTZAction);
    QF_REGISTER_MAPPER(registrar, AlarmPTZActionEx);
    QF_REGISTER_MAPPER(registrar, AlarmOverlayAction);
    QF_REGISTER_MAPPER(registrar, AlarmAction);
}
