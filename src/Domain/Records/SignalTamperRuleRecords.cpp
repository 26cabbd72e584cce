/*
 * Registers the ability and parameter records of both whole-picture rules, in one fixed run
 * without any condition.
 */
#include "Domain/Records/SignalTamperRuleRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerSignalTamperRuleRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, SignalBadAbility);
    QF_REGISTER_RECORD(registrar, SignalBadParam);
    QF_REGISTER_RECORD(registrar, CameraTamperAbility);
    QF_REGISTER_RECORD(registrar, CameraTamperParam);
}
