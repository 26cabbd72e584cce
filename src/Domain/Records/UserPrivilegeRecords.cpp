/*
 * Registers the five account and privilege records with the registrar passed in, including
 * SystemUser, which SystemUserParam also nests.
 */
#include "Domain/Records/UserPrivilegeRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerUserPrivilegeRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, PrivilegeGroup);
    QF_REGISTER_RECORD(registrar, PrivilegeUser);
    QF_REGISTER_RECORD(registrar, SystemUser);
    QF_REGISTER_RECORD(registrar, SystemUserParam);
    QF_REGISTER_RECORD(registrar, User);
}
