#include "Domain/Commands/SessionBodiesXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtUserNameXml, "EtUserName", QF_BASE_DOMAIN,
                  QF_FIELD(Name, "Name"))

QF_DOMAIN_XML_MAP(EtSecurityXml, "EtSecurity", QF_BASE_DOMAIN,
                  QF_FIELD(SubCommandID, "SubCommandID"),
                  QF_FIELD(OperatorType, "OperatorType"))

QF_DOMAIN_XML_MAP(EtSessionIdXml, "EtSessionId", QF_BASE_DOMAIN,
                  QF_FIELD(SessionId, "SessionId"))

QF_DOMAIN_XML_MAP(EtChangePasswordReqXml, "EtChangePasswordReq", QF_BASE_DOMAIN,
                  QF_FIELD(OldPassword, "OldPassword"),
                  QF_FIELD(NewPassword, "NewPassword"))

QF_DOMAIN_XML_MAP(EtOperatorTypeXml, "EtOperatorType", QF_BASE_DOMAIN,
                  QF_FIELD(OperatorType, "OperatorType"))
// clang-format on
