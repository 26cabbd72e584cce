#include "DomainXml/Analysis/PeopleCountingQueriesXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// A device text that does not fit (more than 32 or 48 characters) leaves the field as
// it was, quietly; the missing times fail without a line.
// clang-format off
QF_DOMAIN_XML_MAP(HCNTQueryConditionXml, "HCNTQueryCondition", QF_BASE_DOMAIN,
                  QF_FIELD(Type, "Type", Required),
                  QF_FIELD(Interval, "Interval", Required),
                  QF_FIELD(DeviceId, "DeviceId", Required),
                  QF_FIELD(DeviceIp, "DeviceIp", Required),
                  QF_FIELD(CameraId, "CameraId", Required),
                  QF_FIELD(BeginTime, "BeginTime", Required | domain_xml::Quiet),
                  QF_FIELD(EndTime, "EndTime", Required | domain_xml::Quiet))

// A missing "Time" is reported as "nTime".
QF_DOMAIN_XML_MAP(HCNTItemXml, "HCNTItem", QF_BASE_DOMAIN,
                  QF_FIELD_AS(Time, "Time", "nTime", Required),
                  QF_FIELD(NumIn, "NumIn", Required),
                  QF_FIELD(NumOut, "NumOut", Required),
                  QF_FIELD(DeviceId, "DeviceId", Required),
                  QF_FIELD(DeviceIp, "DeviceIp", Required),
                  QF_FIELD(CameraId, "CameraId", Required))

QF_DOMAIN_XML_MAP(HCNTQueryResultXml, "HCNTQueryResult", QF_BASE_DOMAIN,
                  QF_LIST(HCNTItemList, "HCNTItemList", HCNTItemXml, analysis_xml::kRequiredChild))
// clang-format on

void registerPeopleCountingQueriesXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, HCNTQueryCondition);
    QF_REGISTER_MAPPER(registrar, HCNTQueryResult);
}
