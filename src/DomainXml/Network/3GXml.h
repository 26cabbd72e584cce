#pragma once
// XML mappers of a device's 3G records: ability, interface addresses, connection state,
// and the policies by message and by time by which it connects.

#include "Domain/Records/NetworkAccessRecords.h"
#include "Domain/Records/WirelessRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(I3GAbilityParamXml, I3GAbilityParam);
QF_DECLARE_DOMAIN_XML(I3GNetworkParamXml, I3GNetworkParam);
QF_DECLARE_DOMAIN_XML(I3GStateParamXml, I3GStateParam);
QF_DECLARE_DOMAIN_XML(I3GMessageConnectPolicyParamXml, I3GMessageConnectPolicyParam);
QF_DECLARE_DOMAIN_XML(I3GTimeConnectPolicyParamXml, I3GTimeConnectPolicyParam);
QF_DECLARE_DOMAIN_XML(I3GPolicyParamXml, I3GPolicyParam);

void register3GXml(DomainRegistrar& registrar);
