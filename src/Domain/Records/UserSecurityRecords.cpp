/*
 * Registers each of the header's seven records with the registrar passed in; UserDefineParamItem
 * gets its own entry although UserDefineParam also holds it in a list.
 */
#include "Domain/Records/UserSecurityRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerUserSecurityRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, UserDefineParamItem);
    QF_REGISTER_RECORD(registrar, UserDefineParam);
    QF_REGISTER_RECORD(registrar, PrivilegeModule);
    QF_REGISTER_RECORD(registrar, SecurityParam);
    QF_REGISTER_RECORD(registrar, ServerParameter);
    QF_REGISTER_RECORD(registrar, LoginSession);
    QF_REGISTER_RECORD(registrar, LoginFailedUser);
}
