#pragma once
// XML mappers of a device's users and privilege scheme: a user with source and address,
// the user-defined parameters, a system user with a new password, a privilege user, a
// privilege module and a privilege group.

#include "Domain/Records/UserPrivilegeRecords.h"
#include "Domain/Records/UserSecurityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(UserXml, User);
QF_DECLARE_DOMAIN_XML(UserDefineParamItemXml, UserDefineParamItem);
QF_DECLARE_DOMAIN_XML(UserDefineParamXml, UserDefineParam);
QF_DECLARE_DOMAIN_XML(SystemUserXml, SystemUser);
QF_DECLARE_DOMAIN_XML(SystemUserParamXml, SystemUserParam);
QF_DECLARE_DOMAIN_XML(PrivilegeUserXml, PrivilegeUser);
QF_DECLARE_DOMAIN_XML(PrivilegeModuleXml, PrivilegeModule);
QF_DECLARE_DOMAIN_XML(PrivilegeGroupXml, PrivilegeGroup);

void registerUserPrivilegeXml(DomainRegistrar& registrar);
