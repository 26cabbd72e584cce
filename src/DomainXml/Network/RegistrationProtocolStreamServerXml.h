#pragma once
// XML mappers of the registration protocol, a channel's stream qualities for the central
// server, and one registration server.

#include "Domain/Records/CmsRegistrationRecords.h"
#include "Domain/Records/NetworkAccessRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(CMSProtocolParamXml, CMSProtocolParam);
QF_DECLARE_DOMAIN_XML(CMSStreamParamXml, CMSStreamParam);
QF_DECLARE_DOMAIN_XML(RegisterParamXml, RegisterParam);

void registerRegistrationProtocolStreamServerXml(DomainRegistrar& registrar);
