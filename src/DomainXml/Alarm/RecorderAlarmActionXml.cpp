#include "DomainXml/Alarm/RecorderAlarmActionXml.h"

#include "DomainXml/DomainRegistrar.h"

// The common part: the first three attributes of every action built on it.
// clang-format off
QF_DOMAIN_XML_MAP(AlarmActionParamXml, "AlarmActionParam", QF_BASE_DOMAIN,
                  QF_FIELD(ActionType, "ActionType"),
                  QF_FIELD(ActionID, "ActionID"),
                  QF_FIELD(ActionName, "ActionName"))

// The recipients: one "RecipientEmailAddress" element each, the address in its attribute
// of the same name; the list element is written also when there is none. A list element
// without recipients, or none at all, leaves the held recipients as they are.
QF_DOMAIN_XML_MAP(SMTPActionParamXml, "SMTPActionParam", QF_BASE_SAME_ELEMENT(AlarmActionParamXml),
                  QF_FIELD(SMTPServerAddr, "SMTPServerAddr"),
                  QF_FIELD(SMTPServerPort, "SMTPServerPort"),
                  QF_FIELD(SMTPUserName, "SMTPUserName"),
                  QF_FIELD(SMTPPassword, "SMTPPassword"),
                  QF_FIELD(SenderEmailAddress, "SenderEmailAddress"),
                  QF_VALUES(RecipientEmailAddressList, "RecipientEmailAddressList", "RecipientEmailAddress"),
                  QF_FIELD(AttachmentImageQuality, "AttachmentImageQuality"),
                  QF_FIELD(TransportMode, "TransportMode"))

QF_DOMAIN_XML_MAP(RecordActionParamXml, "RecordActionParam", QF_BASE_SAME_ELEMENT(AlarmActionParamXml),
                  QF_FIELD(PreRecordFlag, "PreRecordFlag"),
                  QF_FIELD(DelayRecordTime, "DelayRecordTime"))

QF_DOMAIN_XML_MAP(PTZActionParamXml, "PTZActionParam", QF_BASE_SAME_ELEMENT(AlarmActionParamXml),
                  QF_FIELD(PTZActionType, "PTZActionType"),
                  QF_FIELD(PTZActionID, "PTZActionID"),
                  QF_FIELD(PTZChannelID, "PTZChannelID"))

QF_DOMAIN_XML_MAP(IOAlarmOutActionParamXml, "IOAlarmOutActionParam", QF_BASE_SAME_ELEMENT(AlarmActionParamXml),
                  QF_FIELD(AlarmOutSignal, "AlarmOutSignal"),
                  QF_FIELD(AlarmOutMode, "AlarmOutMode"),
                  QF_FIELD(AlarmOutFrequency, "AlarmOutFrequency"),
                  QF_FIELD(AlarmTime, "AlarmTime"))

QF_DOMAIN_XML_MAP(AlarmActionIDXml, "AlarmActionID", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))
// clang-format on

void registerRecorderAlarmActionXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AlarmActionParam);
    QF_REGISTER_MAPPER(registrar, SMTPActionParam);
    QF_REGISTER_MAPPER(registrar, RecordActionParam);
    QF_REGISTER_MAPPER(registrar, PTZActionParam);
    QF_REGISTER_MAPPER(registrar, IOAlarmOutActionParam);
    QF_REGISTER_MAPPER(registrar, AlarmActionID);
}
