/*
 * Maps records of one number each to an XML element with a single attribute. Apart from MonitorID
 * they share the attribute name "Id", so only the element name tells them apart: stream 5 and disk
 * 5 differ in StreamId against DiskId and in nothing else.
 */
#include "DomainXml/Recorder/IdentifierXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(StreamIdXml, "StreamId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

QF_DOMAIN_XML_MAP(DiskIdXml, "DiskId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

// The one number of the family whose absence is reported.
QF_DOMAIN_XML_MAP(GroupIdXml, "GroupId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id", ReportProperty))

// Its number travels under its own name, not "Id".
QF_DOMAIN_XML_MAP(MonitorIDXml, "MonitorID", QF_BASE_DOMAIN,
                  QF_FIELD(MonitorID, "MonitorID"))

QF_DOMAIN_XML_MAP(BeginIndexXml, "BeginIndex", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

QF_DOMAIN_XML_MAP(EndIndexXml, "EndIndex", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

QF_DOMAIN_XML_MAP(StartIndexXml, "StartIndex", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))
// clang-format on

void registerIdentifierXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, StreamId);
    QF_REGISTER_MAPPER(registrar, DiskId);
    QF_REGISTER_MAPPER(registrar, GroupId);
    QF_REGISTER_MAPPER(registrar, MonitorID);
    // The begin and end of a range are separate records, so neither map can check that the end is
    // not below the begin.
    QF_REGISTER_MAPPER(registrar, BeginIndex);
    QF_REGISTER_MAPPER(registrar, EndIndex);
    QF_REGISTER_MAPPER(registrar, StartIndex);
}
