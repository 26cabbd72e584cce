#include "Domain/Records/TripwireRuleRecords.h"

#include "DomainXml/DomainRegistrar.h"

// The region records exist only in the lists of the rule records.
void registerTripwireRuleRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, TripWireAbility);
    QF_REGISTER_RECORD(registrar, TripWireParam);
    QF_REGISTER_RECORD(registrar, MultiTripWireAbility);
    QF_REGISTER_RECORD(registrar, MultiTripWireParam);
}
