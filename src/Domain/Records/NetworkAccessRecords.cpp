/*
 * Enters each record class of the matching header into the DomainRegistrar that the caller passes
 * by reference. The function keeps no state and returns nothing, so its whole effect is on that
 * registrar. Element types such as IPAddrSegment and ProtocolInfo get a line of their own beside
 * the records that hold them. A record class added to the header is not entered by this function
 * until it gets a line here.
 */
#include "Domain/Records/NetworkAccessRecords.h"

#include "DomainXml/DomainRegistrar.h"

// DeviceAccessParam and HeartbeatParam are registered with their mappers among the
// records the command bodies nest.
void registerNetworkAccessRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, NetworkParam);
    QF_REGISTER_RECORD(registrar, I3GNetworkParam);
    QF_REGISTER_RECORD(registrar, IPFilterParam);
    QF_REGISTER_RECORD(registrar, IPAddrSegment);
    QF_REGISTER_RECORD(registrar, CommunicationParam);
    QF_REGISTER_RECORD(registrar, WebServerInfo);
    QF_REGISTER_RECORD(registrar, BroadcastParam);
    QF_REGISTER_RECORD(registrar, MulticastInfo);
    QF_REGISTER_RECORD(registrar, FTPParam);
    QF_REGISTER_RECORD(registrar, RegisterParam);
    QF_REGISTER_RECORD(registrar, DDNSInfo);
    QF_REGISTER_RECORD(registrar, CWMPParam);
    QF_REGISTER_RECORD(registrar, Viss3XParam);
    QF_REGISTER_RECORD(registrar, AlcatelSIPParam);
    QF_REGISTER_RECORD(registrar, CMSRegisterParam);
    QF_REGISTER_RECORD(registrar, CMSRegisterServerParam);
    QF_REGISTER_RECORD(registrar, CMSExternConfigParam);
    QF_REGISTER_RECORD(registrar, CMSStreamParam);
    QF_REGISTER_RECORD(registrar, ProtocolConfigAbility);
    QF_REGISTER_RECORD(registrar, ProtocolType);
    QF_REGISTER_RECORD(registrar, ProtocolInfo);
    QF_REGISTER_RECORD(registrar, ProtocolConfigParam);
    QF_REGISTER_RECORD(registrar, ProtocolConfigParamItem);
    QF_REGISTER_RECORD(registrar, ProtocolTypeInfo);
}
