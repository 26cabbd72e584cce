#include "Domain/Records/MediaAbilityRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerMediaAbilityRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, ROILevelQP);
}
