#include "Domain/Records/PeopleCountingRecords.h"

#include "DomainXml/DomainRegistrar.h"

// The counting lines and the stored counts exist only in the lists that hold them.
void registerPeopleCountingRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, HCNTAbility);
    QF_REGISTER_RECORD(registrar, HCNTParam);
    QF_REGISTER_RECORD(registrar, HCNTQueryCondition);
    QF_REGISTER_RECORD(registrar, HCNTQueryResult);
}
