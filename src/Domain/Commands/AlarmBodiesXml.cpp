#include "Domain/Commands/AlarmBodiesXml.h"
#include "DomainXml/Records/AlarmParamsXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtAlarmInfoExRecordSetXml, "EtAlarmInfoExRecordSet", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmSourceId, "AlarmSourceId"),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"),
                  QF_FIELD(AlarmBeginTime, "AlarmBeginTime"),
                  QF_FIELD(AlarmEndTime, "AlarmEndTime"),
                  QF_FIELD(Description, "Description"))

QF_DOMAIN_XML_MAP(EtAlarmLogCollectXml, "EtAlarmLogCollect", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmLogPath, "AlarmLogPath"),
                  QF_CHILD(AlarmInfoExQueryParam, "AlarmInfoExQueryParam", AlarmInfoExQueryParamXml))

QF_DOMAIN_XML_MAP(EtAlarmOutXml, "EtAlarmOut", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmDeviceType, "AlarmDeviceType"),
                  QF_FIELD(AlarmOutId, "AlarmOutId"),
                  QF_FIELD(AlarmOutFlag, "AlarmOutFlag"))

QF_DOMAIN_XML_MAP(EtAlarmRespXml, "EtAlarmResp", QF_BASE_DOMAIN,
                  QF_FIELD(SequenceId, "SequenceId"),
                  QF_FIELD(IP, "IP"),
                  QF_FIELD(Port, "Port"))

QF_DOMAIN_XML_MAP(EtAlarmStopXml, "EtAlarmStop", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmType, "AlarmType"),
                  QF_FIELD(AlarmSourceId, "AlarmSourceId"))

QF_DOMAIN_XML_MAP(EtAlarmOutIdXml, "EtAlarmOutId", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmOutId, "AlarmOutId"))
// clang-format on
