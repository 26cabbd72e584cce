#pragma once
// XML mappers of the stream multicast, FTP and peer-to-peer settings. The heartbeat's
// mapper, which the registration bodies nest, is HeartbeatParamXml in
// DomainXml/Records/RegistrationParamsXml.h.

#include "Domain/Records/NetworkAccessRecords.h"
#include "Domain/Records/NetworkServiceRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/RegistrationParamsXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(MulticastParamXml, MulticastParam);
QF_DECLARE_DOMAIN_XML(FTPParamXml, FTPParam);
QF_DECLARE_DOMAIN_XML(P2PParamXml, P2PParam);

void registerMulticastHeartbeatFTPP2PXml(DomainRegistrar& registrar);
