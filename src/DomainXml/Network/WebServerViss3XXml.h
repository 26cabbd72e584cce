#pragma once
// XML mappers of the device's web server port and of its settings for the Viss3X platform.

#include "Domain/Records/NetworkAccessRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(WebServerInfoXml, WebServerInfo);
QF_DECLARE_DOMAIN_XML(Viss3XParamXml, Viss3XParam);

void registerWebServerViss3XXml(DomainRegistrar& registrar);
