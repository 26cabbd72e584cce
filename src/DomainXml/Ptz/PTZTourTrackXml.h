#pragma once
// Mappers of PTZ tours with their points, of tour steps, and of tracks with their
// command items.

#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PTZTourXml, PTZTour);
QF_DECLARE_DOMAIN_XML(PTZTourPointXml, PTZTourPoint);
QF_DECLARE_DOMAIN_XML(PTZTourNodeXml, PTZTourNode);
QF_DECLARE_DOMAIN_XML(PTZTrackXml, PTZTrack);
QF_DECLARE_DOMAIN_XML(PTZTraceCmdItemXml, PTZTraceCmdItem);

void registerPTZTourTrackXml(DomainRegistrar& registrar);
