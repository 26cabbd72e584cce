#include "DomainXml/Storage/QueryTaskXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/TimeStructXml.h"

// The two times travel only as children; a missing one keeps the record's time.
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

void registerQueryTaskXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, QueryInfo);
}
