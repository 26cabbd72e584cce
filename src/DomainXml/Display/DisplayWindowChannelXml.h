#pragma once
// Mappers of video display records: the window mode, a virtual channel, one display
// device, the display configuration and the access parameters of a video device.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(WindowModeInfoXml, WindowModeInfo);
QF_DECLARE_DOMAIN_XML(VirtualChannelInfoXml, VirtualChannelInfo);
QF_DECLARE_DOMAIN_XML(VideoDisplayDeviceInfoXml, VideoDisplayDeviceInfo);
QF_DECLARE_DOMAIN_XML(VideoDisplayConfigureXml, VideoDisplayConfigure);
QF_DECLARE_DOMAIN_XML(VideoDeviceAccessParamXml, VideoDeviceAccessParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerDisplayWindowChannelXml(DomainRegistrar& registrar);
