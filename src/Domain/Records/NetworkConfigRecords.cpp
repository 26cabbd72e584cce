/*
 * Enters the network service records into the caller's registrar. IpRangeInfo has no line because
 * it travels only inside the two lists of NetworkPrivilegeInfo, whose own entry is the one made
 * here.
 */
#include "Domain/Records/NetworkConfigRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerNetworkConfigRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, MTUParam);
    QF_REGISTER_RECORD(registrar, DDNSParam);
    QF_REGISTER_RECORD(registrar, BonjourServiceParam);
    QF_REGISTER_RECORD(registrar, CommunicationSecurityParam);
    QF_REGISTER_RECORD(registrar, DeviceSecurityParam);
    QF_REGISTER_RECORD(registrar, NTPParam);
    QF_REGISTER_RECORD(registrar, PPPoEParam);
    QF_REGISTER_RECORD(registrar, ProtocolSecurityParam);
    QF_REGISTER_RECORD(registrar, UpnpServiceParam);
    QF_REGISTER_RECORD(registrar, NetworkPrivilegeInfo);
    QF_REGISTER_RECORD(registrar, NetworkPrivilegeAbility);
}
