#pragma once
// Mappers of a camera's on-screen display: its overlay texts, one font type a device
// offers and the overlay font of one camera stream.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(VideoOSDInfoXml, VideoOSDInfo);
QF_DECLARE_DOMAIN_XML(VideoOSDFontTypeXml, VideoOSDFontType);
QF_DECLARE_DOMAIN_XML(VideoOSDFontXml, VideoOSDFont);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerVideoOSDXml(DomainRegistrar& registrar);
