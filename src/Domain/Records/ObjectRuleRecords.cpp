#include "Domain/Records/ObjectRuleRecords.h"

#include "DomainXml/DomainRegistrar.h"

// The region records exist only in the lists of the rule records.
void registerObjectRuleRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, ObjLeftAbility);
    QF_REGISTER_RECORD(registrar, ObjLeftParam);
    QF_REGISTER_RECORD(registrar, ObjMovedAbility);
    QF_REGISTER_RECORD(registrar, ObjMovedParam);
    QF_REGISTER_RECORD(registrar, NoParkingAbility);
    QF_REGISTER_RECORD(registrar, NoParkingParam);
}
