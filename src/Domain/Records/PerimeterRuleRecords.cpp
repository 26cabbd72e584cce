#include "Domain/Records/PerimeterRuleRecords.h"

#include "DomainXml/DomainRegistrar.h"

// The region record exists only in the list of the rule record.
void registerPerimeterRuleRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, PerimeterAbility);
    QF_REGISTER_RECORD(registrar, PerimeterParam);
}
