#include "Domain/Commands/LogBodiesXml.h"
#include "DomainXml/Records/LogRequestParamXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtLogReqXml, "EtLogReq", QF_BASE_DOMAIN,
                  QF_CHILD(LogRequestParam, "LogRequestParam", LogRequestParamXml))

QF_DOMAIN_XML_MAP(EtSystemLogCollectXml, "EtSystemLogCollect", QF_BASE_DOMAIN,
                  QF_CHILD(LogRequestParam, "LogRequestParam", LogRequestParamXml),
                  QF_FIELD(SystemLogPath, "SystemLogPath"))
// clang-format on
