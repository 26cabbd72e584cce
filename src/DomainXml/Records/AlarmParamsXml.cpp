#include "DomainXml/Records/AlarmParamsXml.h"
#include "DomainXml/Records/TimeStructXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(AlarmInfoExQueryParamXml, "AlarmInfoExQueryParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIP, "DeviceIP"),
                  QF_FIELD(SourceId, "SourceId"),
                  QF_FIELD(SelectMode, "SelectMode"),
                  QF_FIELD(SourceName, "SourceName"),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"),
                  QF_FIELD(AlarmBeginTime, "AlarmBeginTime"),
                  QF_CHILD(AlarmBeginTimeStruct, "AlarmBeginTimeStruct", TimeStructXml),
                  QF_FIELD(AlarmEndTime, "AlarmEndTime"),
                  QF_CHILD(AlarmEndTimeStruct, "AlarmEndTimeStruct", TimeStructXml))

QF_DOMAIN_XML_MAP(AlarmOutIdXml, "AlarmOutId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))
// clang-format on
