#include "Domain/Commands/ResultBodiesXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtResultXml, "EtResult", QF_BASE_DOMAIN,
                  QF_FIELD(Code, "Code"))

QF_DOMAIN_XML_MAP(EtResultNumberXml, "EtResultNumber", QF_BASE_DOMAIN,
                  QF_FIELD(TotalNumber, "TotalNumber"),
                  QF_FIELD(LeaveNumber, "LeaveNumber"))

QF_DOMAIN_XML_MAP(EtStateXml, "EtState", QF_BASE_DOMAIN,
                  QF_FIELD(State, "State"))

QF_DOMAIN_XML_MAP(EtStringListXml, "EtStringList", QF_BASE_DOMAIN,
                  QF_VALUES(StringList, "StringList", "String"))
// clang-format on
