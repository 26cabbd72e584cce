#pragma once
// XML mappers of the central-server registration record in its list form: the protocol's
// state, name and version, the servers, and the identifiers of the device and its cameras,
// with free name/value pairs.

#include "Domain/Records/CmsRegistrationRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(CMSRegisterServerParamV2Xml, CMSRegisterServerParamV2);
QF_DECLARE_DOMAIN_XML(CMSDeviceRegisterInfoParamXml, CMSDeviceRegisterInfoParam);
QF_DECLARE_DOMAIN_XML(CMSCameraRegisterInfoParamXml, CMSCameraRegisterInfoParam);
QF_DECLARE_DOMAIN_XML(CMSExternConfigParamV2Xml, CMSExternConfigParamV2);
QF_DECLARE_DOMAIN_XML(CMSRegisterInfoParamXml, CMSRegisterInfoParam);

void registerCMSRegistrationInfoXml(DomainRegistrar& registrar);
