#pragma once
// Mappers of the records that name a device and its parts.

#include "Domain/Records/DeviceIdentityRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(CameraInfoXml, CameraInfo);
QF_DECLARE_DOMAIN_XML(PeerscanParamXml, PeerscanParam);

void registerDeviceIdentityXml(DomainRegistrar& registrar);
