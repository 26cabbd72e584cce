#pragma once
// XML mappers of the PTZ devices of the hardware tree: the built-in, virtual, fisheye and
// control-device PTZ settings, their list items and the PTZ control devices. They travel
// only inside the hardware description: neither factory knows them.

#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(InternalPTZParamXml, InternalPTZParam);
QF_DECLARE_DOMAIN_XML(VirtualPTZParamXml, VirtualPTZParam);
QF_DECLARE_DOMAIN_XML(VirtualPTZParamItemXml, VirtualPTZParamItem);
QF_DECLARE_DOMAIN_XML(PTZControlDeviceItemXml, PTZControlDeviceItem);
QF_DECLARE_DOMAIN_XML(PTZControlDeviceParamXml, PTZControlDeviceParam);
QF_DECLARE_DOMAIN_XML(PTZControlDeviceParamItemXml, PTZControlDeviceParamItem);
QF_DECLARE_DOMAIN_XML(FisheyePTZParamItemXml, FisheyePTZParamItem);
QF_DECLARE_DOMAIN_XML(FisheyePTZParamXml, FisheyePTZParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerPTZDeviceHardwareTreeXml(DomainRegistrar& registrar);
