#pragma once
// XML mappers of the central-server registration record with fixed server slots: the
// device's identifier, three extra texts, four servers, and the cameras' identifiers.

#include "Domain/Records/NetworkAccessRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Network/CMSRegistrationInfoXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(CMSRegisterServerParamXml, CMSRegisterServerParam);
QF_DECLARE_DOMAIN_XML(CMSExternConfigParamXml, CMSExternConfigParam);
QF_DECLARE_DOMAIN_XML(CMSRegisterParamXml, CMSRegisterParam);

void registerCMSRegistrationParameterXml(DomainRegistrar& registrar);
