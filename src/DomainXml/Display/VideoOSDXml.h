#pragma once
// Mapper of the overlay texts of one camera.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VideoOSDInfoXml, VideoOSDInfo);

void registerVideoOSDXml(DomainRegistrar& registrar);
