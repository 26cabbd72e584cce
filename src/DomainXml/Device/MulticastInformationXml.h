#pragma once
// XML mapper of the identity and address that a device announces by multicast.

#include "Domain/Records/NetworkAccessRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(MulticastInfoXml, MulticastInfo);

void registerMulticastInformationXml(DomainRegistrar& registrar);
