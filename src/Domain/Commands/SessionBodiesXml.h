/*
 * Pairs each session record with the mapper that its field macro befriends; under another name the
 * mapper could not reach the protected members.
 */
#pragma once
// XML mappers of the records in Domain/Commands/SessionBodies.h.

#include "Domain/Commands/SessionBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtUserNameXml, EtUserName);
QF_DECLARE_DOMAIN_XML(EtSecurityXml, EtSecurity);
QF_DECLARE_DOMAIN_XML(EtSessionIdXml, EtSessionId);
QF_DECLARE_DOMAIN_XML(EtChangePasswordReqXml, EtChangePasswordReq);
QF_DECLARE_DOMAIN_XML(EtOperatorTypeXml, EtOperatorType);
