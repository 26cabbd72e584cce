/*
 * Registers all ten wireless records with the caller's registrar. The message and time policies
 * have entries of their own besides being nested in I3GPolicyParam, so each can also travel alone.
 */
#include "Domain/Records/WirelessRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerWirelessRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, I3GAbilityParam);
    QF_REGISTER_RECORD(registrar, I3GMessageConnectPolicyParam);
    QF_REGISTER_RECORD(registrar, I3GPolicyParam);
    QF_REGISTER_RECORD(registrar, I3GStateParam);
    QF_REGISTER_RECORD(registrar, I3GTimeConnectPolicyParam);
    QF_REGISTER_RECORD(registrar, WifiAbilityParam);
    QF_REGISTER_RECORD(registrar, WifiHotspotParam);
    QF_REGISTER_RECORD(registrar, WifiNetworkParam);
    QF_REGISTER_RECORD(registrar, WifiParam);
    QF_REGISTER_RECORD(registrar, WifiStateParam);
}
