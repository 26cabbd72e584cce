/*
 * Maps a manual alarm and an alarm type to XML and hands both mappers to the registrar. Both
 * tables hold plain fields only, each tag spelled like its field, so neither relies on the table
 * of another mapper.
 */
#include "DomainXml/Alarm/ManualAlarmAlarmTypeXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(ManualAlarmParamXml, "ManualAlarmParam", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmMajorType, "AlarmMajorType"),
                  QF_FIELD(AlarmMinorType, "AlarmMinorType"),
                  QF_FIELD(AlarmSourceId, "AlarmSourceId"),
                  QF_FIELD(AlarmSourceType, "AlarmSourceType"),
                  QF_FIELD(AlarmStatus, "AlarmStatus"))

QF_DOMAIN_XML_MAP(AlarmTypeXml, "AlarmType", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmTypeId, "AlarmTypeId"),
                  QF_FIELD(AlarmTypeName, "AlarmTypeName"))
// clang-format on

void registerManualAlarmAlarmTypeXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ManualAlarmParam);
    QF_REGISTER_MAPPER(registrar, AlarmType);
}
