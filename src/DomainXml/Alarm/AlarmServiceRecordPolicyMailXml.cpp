/*
 * Maps four separate alarm settings to XML and registers their mappers. Three are flat; the
 * recording policy also holds a list of alarm events, whose items go through AlarmEventXml from
 * the included header.
 */
#include "DomainXml/Alarm/AlarmServiceRecordPolicyMailXml.h"

#include "DomainXml/Alarm/AlarmEventTypeXml.h"
#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(AlarmParamXml, "AlarmParam", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmInterval, "AlarmInterval"))

// The port is written as its unsigned value and read keeping the low 16 bits.
QF_DOMAIN_XML_MAP(AlarmServiceParamXml, "AlarmServiceParam", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmCenterEnableFlag, "AlarmCenterEnableFlag"),
                  QF_FIELD(AlarmCenterServerIP, "AlarmCenterServerIP"),
                  QF_FIELD(AlarmCenterServerPort, "AlarmCenterServerPort"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"))

QF_DOMAIN_XML_MAP(AlarmRecordPolicyXml, "AlarmRecordPolicy", QF_BASE_DOMAIN,
                  QF_FIELD(PreTime, "PreTime"),
                  QF_FIELD(DelayTime, "DelayTime"),
                  QF_FIELD(Locked, "Locked"),
                  QF_FIELD(Opened, "Opened"),
                  QF_LIST(AlarmEventList, "AlarmEventList", AlarmEventXml))

QF_DOMAIN_XML_MAP(SendMailActionXml, "SendMailAction", QF_BASE_DOMAIN,
                  QF_FIELD(SendMailFlag, "SendMailFlag"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(SendPictureFlag, "SendPictureFlag"))
// clang-format on

void registerAlarmServiceRecordPolicyMailXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AlarmParam);
    // Because only the low 16 bits of the port are kept on reading, 65537 is read as 1 and 65536
    // as 0.
    QF_REGISTER_MAPPER(registrar, AlarmServiceParam);
    // The events in the policy's list have their own mapper, registered by
    // registerAlarmEventTypeXml.
    QF_REGISTER_MAPPER(registrar, AlarmRecordPolicy);
    // SendMailActionXml is also used by AlarmActionXml for its SendMailAction child, so a changed
    // key here changes that element too.
    QF_REGISTER_MAPPER(registrar, SendMailAction);
}
