#pragma once
// Mappers of the stream settings of a channel, a device's stream list, a multicast
// address and a bit-rate type; the stream's list form carries the configuration item
// "AVStream".

#include "Domain/Records/DisplayOverlayRecords.h"
#include "Domain/Records/MediaParamRecords.h"
#include "Domain/Records/NetworkServiceRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AVStreamParamXml, AVStreamParam);
QF_DECLARE_DOMAIN_XML(AVStreamMulticastAddrXml, AVStreamMulticastAddr);
QF_DECLARE_DOMAIN_XML(DeviceAVStreamParamXml, DeviceAVStreamParam);
QF_DECLARE_DOMAIN_XML(BitrateTypeXml, BitrateType);

void registerStreamXml(DomainRegistrar& registrar);
