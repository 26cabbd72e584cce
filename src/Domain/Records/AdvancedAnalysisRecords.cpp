/*
 * Enters both record types of its header in the registrar passed in.
 */
#include "Domain/Records/AdvancedAnalysisRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerAdvancedAnalysisRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AdvancedAbility);
    QF_REGISTER_RECORD(registrar, AdvancedParam);
}
