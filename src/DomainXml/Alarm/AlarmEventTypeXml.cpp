/*
 * Maps two flat alarm records to XML elements, pairing each record field with its key, and
 * registers both mappers. AlarmEventXml also serves as the item mapper of the alarm recording
 * policy's event list.
 */
#include "DomainXml/Alarm/AlarmEventTypeXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(AlarmEventXml, "AlarmEvent", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmType, "AlarmType"),
                  QF_FIELD(AlarmId, "AlarmId"))

QF_DOMAIN_XML_MAP(AlarmExTypeXml, "AlarmExType", QF_BASE_DOMAIN,
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"),
                  QF_FIELD(AlarmExTypeName, "AlarmExTypeName"))
// clang-format on

void registerAlarmEventTypeXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AlarmEvent);
    QF_REGISTER_MAPPER(registrar, AlarmExType);
}
