#pragma once
// Mappers of the display window and channel records.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VideoDisplayDeviceInfoXml, VideoDisplayDeviceInfo);
QF_DECLARE_DOMAIN_XML(VideoDisplayConfigureXml, VideoDisplayConfigure);

void registerDisplayWindowChannelXml(DomainRegistrar& registrar);
