#include "DomainXml/Alarm/RecorderAlarmActionXml.h"

#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(AlarmActionParamXml, "AlarmActionParam", QF_BASE_DOMAIN,
                  QF_FIELD(ActionType, "ActionType"),
                  QF_FIELD(ActionID, "ActionID"),
                  QF_FIELD(ActionName, "ActionName"))

// The recipients stand between the sender and the picture quality; an absent list, or one
// without "RecipientEmailAddress" items, keeps the record's recipients.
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

void registerRecorderAlarmActionXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AlarmActionParam);
    QF_REGISTER_MAPPER(registrar, SMTPActionParam);
    QF_REGISTER_MAPPER(registrar, RecordActionParam);
    QF_REGISTER_MAPPER(registrar, PTZActionParam);
}
