#include "DomainXml/Storage/QueryTaskXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/TimeStructXml.h"

// The query's times travel only as the two children, without a number beside them.
// clang-format off
QF_DOMAIN_XML_MAP(QueryInfoXml, "QueryInfo", QF_BASE_DOMAIN,
                  QF_FIELD(RecordMode, "RecordMode"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(SelectMode, "SelectMode"),
                  QF_CHILD(BeginTime, "BeginTime", TimeStructXml),
                  QF_CHILD(EndTime, "EndTime", TimeStructXml),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"),
                  QF_FIELD(Precision, "Precision"),
                  QF_FIELD(RecordSegmentInterval, "RecordSegmentInterval"))

QF_DOMAIN_XML_MAP(QueryResultXml, "QueryResult", QF_BASE_DOMAIN,
                  QF_FIELD(BeginIndex, "BeginIndex"),
                  QF_FIELD(EndIndex, "EndIndex"),
                  QF_FIELD(TotalSize, "TotalSize"))

// The single "Id" form of the one-number records (a language, a channel, an alarm input).
QF_DOMAIN_XML_MAP(QueryHandleXml, "QueryHandle", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

// The attribute bears the record's own name, never "Id".
QF_DOMAIN_XML_MAP(TaskIdXml, "TaskId", QF_BASE_DOMAIN,
                  QF_FIELD(TaskId, "TaskId"))
// clang-format on

void registerQueryTaskXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, QueryInfo);
    QF_REGISTER_MAPPER(registrar, QueryResult);
    QF_REGISTER_MAPPER(registrar, QueryHandle);
    QF_REGISTER_MAPPER(registrar, TaskId);
}
