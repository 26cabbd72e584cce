#include "DomainXml/Records/LogRequestParamXml.h"
#include "DomainXml/Records/TimeStructXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(LogRequestParamXml, "LogRequestParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(UserName, "UserName"),
                  QF_FIELD(SelectMode, "SelectMode"),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"),
                  QF_CHILD(StartTime, "StartTime", TimeStructXml),
                  QF_CHILD(EndTime, "EndTime", TimeStructXml))
// clang-format on
