#include "Domain/Records/SpeedDirectionRuleRecords.h"

#include "DomainXml/DomainRegistrar.h"

// The region records exist only in the lists of the rule records.
void registerSpeedDirectionRuleRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AbnormalSpeedAbility);
    QF_REGISTER_RECORD(registrar, AbnormalSpeedParam);
    QF_REGISTER_RECORD(registrar, ConverseAbility);
    QF_REGISTER_RECORD(registrar, ConverseParam);
}
