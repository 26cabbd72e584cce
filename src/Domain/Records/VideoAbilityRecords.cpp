#include "Domain/Records/VideoAbilityRecords.h"

#include "DomainXml/DomainRegistrar.h"

// VideoResolution is registered with its mapper among the records the command bodies nest.
void registerVideoAbilityRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, ROIAbility);
    QF_REGISTER_RECORD(registrar, VideoAbility);
    QF_REGISTER_RECORD(registrar, BaseStream);
}
