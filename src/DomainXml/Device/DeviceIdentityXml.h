#pragma once
// XML mappers of the records that name a device and its parts: its type, a search range,
// its product identity, name, login record and identifier, a configuration command pair,
// a channel number, a camera of a device and the camera device of a channel.

#include "Domain/Records/DeviceIdentityRecords.h"
#include "Domain/Records/DeviceServiceRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "Domain/Records/ValueRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(DeviceTypeXml, DeviceType);
QF_DECLARE_DOMAIN_XML(PeerscanParamXml, PeerscanParam);
QF_DECLARE_DOMAIN_XML(DeviceProductInfoXml, DeviceProductInfo);
QF_DECLARE_DOMAIN_XML(DeviceNameXml, DeviceName);
QF_DECLARE_DOMAIN_XML(DeviceInfoXml, DeviceInfo);
QF_DECLARE_DOMAIN_XML(DeviceIdXml, DeviceId);
QF_DECLARE_DOMAIN_XML(DeviceConfigureInfoXml, DeviceConfigureInfo);
QF_DECLARE_DOMAIN_XML(ChannelIdXml, ChannelId);
QF_DECLARE_DOMAIN_XML(CameraInfoXml, CameraInfo);
QF_DECLARE_DOMAIN_XML(CameraDeviceXml, CameraDevice);

void registerDeviceIdentityXml(DomainRegistrar& registrar);
