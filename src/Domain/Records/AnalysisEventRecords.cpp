#include "Domain/Records/AnalysisEventRecords.h"

#include "DomainXml/DomainRegistrar.h"

// IntelligentEvent and LibCommonAbility exist only inside the records that hold them.
void registerAnalysisEventRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, IntelligenceLibInfo);
}
