/*
 * Maps the search for recorded video to XML, from the condition or query info sent to the time
 * segments found. The shared pieces come from other headers: QueryInfoXml for the common part of a
 * query, TimeStructXml for dates and times, and RecordTimeSegmentXml and AlarmExTypeXml for list
 * items. The records do not all write a span alike, so a field name has to be checked against its
 * own map.
 */
#include "DomainXml/Storage/RecordQueryXml.h"

#include "DomainXml/Alarm/AlarmEventTypeXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/RecordParamsXml.h"
#include "DomainXml/Records/TimeStructXml.h"
#include "DomainXml/Storage/QueryTaskXml.h"

// Each end of the span travels twice, as a number and as a date and time: the child
// stands right after its number here, and neither is derived from the other.
// clang-format off
QF_DOMAIN_XML_MAP(RecordQueryConditionXml, "RecordQueryCondition", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(RecordBeginTime, "RecordBeginTime"),
                  QF_CHILD(StructRecordBeginTime, "StructRecordBeginTime", TimeStructXml),
                  QF_FIELD(RecordEndTime, "RecordEndTime"),
                  QF_CHILD(StructRecordEndTime, "StructRecordEndTime", TimeStructXml),
                  QF_FIELD(RecordSegmentInterval, "RecordSegmentInterval"),
                  QF_FIELD(RecordQueryTimePrecision, "RecordQueryTimePrecision"),
                  QF_FIELD(LockFlag, "LockFlag"),
                  QF_FIELD(AlarmFlag, "AlarmFlag"),
                  QF_LIST(AlarmExTypeList, "AlarmExTypeList", AlarmExTypeXml))

QF_DOMAIN_XML_MAP(RecordQueryInfoXml, "RecordQueryInfo", QF_BASE_DOMAIN,
                  QF_CHILD(QueryInfo, "QueryInfo", QueryInfoXml),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(RecordSegmentInterval, "RecordSegmentInterval"),
                  QF_FIELD(LockFlag, "LockFlag"),
                  QF_FIELD(RecordQueryTimePrecision, "RecordQueryTimePrecision"),
                  QF_FIELD(Type, "Type"))

QF_DOMAIN_XML_MAP(RecordQueryResultXml, "RecordQueryResult", QF_BASE_DOMAIN,
                  QF_LIST(RecordTimeSegmentList, "RecordTimeSegmentList", RecordTimeSegmentXml))

// Both numbers first, then both dates and times, under names of their own.
QF_DOMAIN_XML_MAP(RecordSummaryInfoXml, "RecordSummaryInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(RecordBeginTime, "RecordBeginTime"),
                  QF_FIELD(RecordEndTime, "RecordEndTime"),
                  QF_CHILD(RecordBeginTimeStruct, "RecordBeginTimeStruct", TimeStructXml),
                  QF_CHILD(RecordEndTimeStruct, "RecordEndTimeStruct", TimeStructXml))
// clang-format on

void registerRecordQueryXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, RecordQueryCondition);
    // The nested QueryInfo has its own "DeviceId", "ChannelId" and "RecordSegmentInterval", and
    // this record repeats all three beside it. The map keeps the two sets apart, so a caller that
    // sets channel 3 only in the child leaves the outer "ChannelId" as it was.
    QF_REGISTER_MAPPER(registrar, RecordQueryInfo);
    // In the listed segments "RecordBeginTime" and "RecordEndTime" are date and time children,
    // while in the condition and the summary the same names are plain fields.
    QF_REGISTER_MAPPER(registrar, RecordQueryResult);
    // The children are "RecordBeginTimeStruct" and "RecordEndTimeStruct", as in RecordInfo, but
    // the condition calls them "StructRecordBeginTime" and "StructRecordEndTime".
    QF_REGISTER_MAPPER(registrar, RecordSummaryInfo);
}
