#pragma once
// XML mappers of a device's security policy, communication security, server parameters,
// login sessions and failed logins.

#include "Domain/Records/NetworkConfigRecords.h"
#include "Domain/Records/UserSecurityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(SecurityParamXml, SecurityParam);
QF_DECLARE_DOMAIN_XML(CommunicationSecurityParamXml, CommunicationSecurityParam);
QF_DECLARE_DOMAIN_XML(DeviceSecurityParamXml, DeviceSecurityParam);
QF_DECLARE_DOMAIN_XML(ServerParameterXml, ServerParameter);
QF_DECLARE_DOMAIN_XML(LoginSessionXml, LoginSession);
QF_DECLARE_DOMAIN_XML(LoginFailedUserXml, LoginFailedUser);

void registerSecurityLoginXml(DomainRegistrar& registrar);
