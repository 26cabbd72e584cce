/*
 * Maps alarm queries, their answers, and the alarm and log records to XML, one element per record.
 * Each map pairs a record field with the key it is written and read under, so changing a key
 * string changes the exchanged format while the C++ field stays the same. Nested query conditions
 * and structured times are passed to mappers from the included headers. The registration at the
 * end gives each of these records its mapper.
 */
#include "DomainXml/Alarm/AlarmQueryLogXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/TimeStructXml.h"
#include "DomainXml/Storage/QueryTaskXml.h"

// The device's address is "DeviceIP" in the query records and "DeviceIp" in AlarmInfo and
// the log records; each reader looks only for its own key.

// clang-format off
QF_DOMAIN_XML_MAP(AlarmQueryInfoXml, "AlarmQueryInfo", QF_BASE_DOMAIN,
                  QF_CHILD(QueryInfo, "QueryInfo", QueryInfoXml),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIP, "DeviceIP"),
                  QF_FIELD(SourceId, "SourceId"),
                  QF_FIELD(SourceName, "SourceName"),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"))

QF_DOMAIN_XML_MAP(AlarmInfoRecordSetXml, "AlarmInfoRecordSet", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIP, "DeviceIP"),
                  QF_FIELD(DeviceType, "DeviceType"),
                  QF_FIELD(SourceType, "SourceType"),
                  QF_FIELD(SourceId, "SourceId"),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"),
                  QF_FIELD(Description, "Description"),
                  QF_CHILD(AlarmBeginTime, "AlarmBeginTime", TimeStructXml),
                  QF_CHILD(AlarmEndTime, "AlarmEndTime", TimeStructXml))

QF_DOMAIN_XML_MAP(AlarmQueryResultXml, "AlarmQueryResult", QF_BASE_DOMAIN,
                  QF_LIST(AlarmInfoList, "AlarmInfoList", AlarmInfoRecordSetXml))

// AlarmTime and StructAlarmTime are two fields; neither is derived from the other.
QF_DOMAIN_XML_MAP(AlarmInfoXml, "AlarmInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(DeviceType, "DeviceType"),
                  QF_FIELD(SourceType, "SourceType"),
                  QF_FIELD(SourceId, "SourceId"),
                  QF_FIELD(SourceName, "SourceName"),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"),
                  QF_FIELD(AlarmFlag, "AlarmFlag"),
                  QF_FIELD(AlarmTime, "AlarmTime"),
                  QF_CHILD(StructAlarmTime, "StructAlarmTime", TimeStructXml),
                  QF_FIELD(Description, "Description"))

QF_DOMAIN_XML_MAP(AlarmLogQueryParamXml, "AlarmLogQueryParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(SourceId, "SourceId"),
                  QF_FIELD(StartTime, "StartTime"),
                  QF_FIELD(EndTime, "EndTime"),
                  QF_FIELD(AlarmType, "AlarmType"),
                  QF_FIELD(AlarmMajorType, "AlarmMajorType"),
                  QF_FIELD(AlarmMinorType, "AlarmMinorType"))

// "AlarmSrcId" (text) and "AlarmSourceId" (number) are two fields.
QF_DOMAIN_XML_MAP(AlarmLogRecordSetXml, "AlarmLogRecordSet", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(AlarmSrcId, "AlarmSrcId"),
                  QF_FIELD(AlarmDescription, "AlarmDescription"),
                  QF_FIELD(AlarmType, "AlarmType"),
                  QF_FIELD(AlarmMajorType, "AlarmMajorType"),
                  QF_FIELD(AlarmMinorType, "AlarmMinorType"),
                  QF_FIELD(AlarmSourceId, "AlarmSourceId"),
                  QF_FIELD(AlarmSourceName, "AlarmSourceName"),
                  QF_FIELD(AlarmTime, "AlarmTime"),
                  QF_FIELD(AlarmStartTime, "AlarmStartTime"),
                  QF_FIELD(AlarmEndTime, "AlarmEndTime"),
                  QF_FIELD(DeviceType, "DeviceType"),
                  QF_FIELD(EventType, "EventType"),
                  QF_FIELD(AlarmCode, "AlarmCode"),
                  QF_FIELD(AlarmFlag, "AlarmFlag"))

QF_DOMAIN_XML_MAP(AlarmDataXml, "AlarmData", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmSourceId, "AlarmSourceId"),
                  QF_FIELD(AlarmSourceName, "AlarmSourceName"),
                  QF_FIELD(AlarmTime, "AlarmTime"),
                  QF_FIELD(AlarmType, "AlarmType"),
                  QF_FIELD(EventType, "EventType"),
                  QF_FIELD(AlarmCode, "AlarmCode"),
                  QF_FIELD(AlarmFlag, "AlarmFlag"))
// clang-format on

void registerAlarmQueryLogXml(DomainRegistrar& registrar)
{
    // The general query conditions sit in a nested QueryInfo child, while the alarm-specific
    // filters are fields of the outer element.
    QF_REGISTER_MAPPER(registrar, AlarmQueryInfo);
    // Each row of the answer is mapped by AlarmInfoRecordSetXml. The header declares both mappers,
    // so the order of their maps does not matter.
    QF_REGISTER_MAPPER(registrar, AlarmQueryResult);
    // A row gives its begin and end as two structured child elements, not as plain fields. It has
    // no SourceName, although the query can carry one.
    QF_REGISTER_MAPPER(registrar, AlarmInfoRecordSet);
    // AlarmInfo looks much like a result row but is not interchangeable with it: it has a single
    // alarm time instead of begin and end, and adds SourceName and AlarmFlag.
    QF_REGISTER_MAPPER(registrar, AlarmInfo);
    // The log records use AlarmMajorType and AlarmMinorType where the query records and AlarmInfo
    // use MajorType and MinorType. StartTime and EndTime are plain fields here, without
    // TimeStructXml.
    QF_REGISTER_MAPPER(registrar, AlarmLogQueryParam);
    // AlarmTime, AlarmStartTime and AlarmEndTime are mapped separately, so setting one does not
    // fill in the others.
    QF_REGISTER_MAPPER(registrar, AlarmLogRecordSet);
    // All seven keys of AlarmData also occur in AlarmLogRecordSet, but there is no device number
    // or address among them; whoever handles the record must know the device from elsewhere.
    QF_REGISTER_MAPPER(registrar, AlarmData);
}
