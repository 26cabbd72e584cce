#pragma once
// XML mappers of camera groups and the cameras in them, a device's service switch, the
// hold types of a reset and the update server settings.

#include "Domain/Records/DeviceServiceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(CameraGroupRelationXml, CameraGroupRelation);
QF_DECLARE_DOMAIN_XML(CameraGroupXml, CameraGroup);
QF_DECLARE_DOMAIN_XML(DeviceServiceParamXml, DeviceServiceParam);
QF_DECLARE_DOMAIN_XML(DeviceResetCommandInfoXml, DeviceResetCommandInfo);
QF_DECLARE_DOMAIN_XML(UpdateParamXml, UpdateParam);

void registerCameraGroupServiceResetUpdateXml(DomainRegistrar& registrar);
