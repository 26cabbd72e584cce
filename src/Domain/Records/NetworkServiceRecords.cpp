/*
 * Enters each record of the matching header into the caller's registrar, including
 * NetworkCardAbility, which also occurs as the element of NetworkAbility's list. A class added to
 * the header needs its own line here.
 */
#include "Domain/Records/NetworkServiceRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerNetworkServiceRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AVStreamMulticastAddr);
    QF_REGISTER_RECORD(registrar, DDNSProvider);
    QF_REGISTER_RECORD(registrar, DevicePort);
    QF_REGISTER_RECORD(registrar, MulticastParam);
    QF_REGISTER_RECORD(registrar, NetworkAbility);
    QF_REGISTER_RECORD(registrar, NetworkCardAbility);
    QF_REGISTER_RECORD(registrar, NetworkCardStatus);
    QF_REGISTER_RECORD(registrar, P2PParam);
    QF_REGISTER_RECORD(registrar, VelmorDDNSParam);
    QF_REGISTER_RECORD(registrar, VelmorDDNSAbility);
}
