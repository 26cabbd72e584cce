#include "Domain/Records/LoiteringRuleRecords.h"

#include "DomainXml/DomainRegistrar.h"

// The region records exist only in the lists of the rule records.
void registerLoiteringRuleRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, LoiterAbility);
    QF_REGISTER_RECORD(registrar, LoiterParam);
    QF_REGISTER_RECORD(registrar, MultiLoiterAbility);
    QF_REGISTER_RECORD(registrar, MultiLoiterParam);
}
