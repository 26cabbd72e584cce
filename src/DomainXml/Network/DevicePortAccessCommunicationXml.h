#pragma once
// XML mappers of a device's ports and of its IP protocol flag. The access parameters'
// mapper, which the registration body nests, is DeviceAccessParamXml in
// DomainXml/Records/RegistrationParamsXml.h.

#include "Domain/Records/NetworkAccessRecords.h"
#include "Domain/Records/NetworkServiceRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/RegistrationParamsXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(DevicePortXml, DevicePort);
QF_DECLARE_DOMAIN_XML(CommunicationParamXml, CommunicationParam);

void registerDevicePortAccessCommunicationXml(DomainRegistrar& registrar);
