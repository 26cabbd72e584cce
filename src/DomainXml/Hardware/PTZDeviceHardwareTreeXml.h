#pragma once
// XML mappers of the PTZ devices of a device's hardware tree: the internal, virtual,
// fisheye and control-device PTZ parameters with their items, and the PTZ control
// devices. None has a factory entry: only the hardware tree's mapper nests them.

#include "Domain/Records/PtzRecords.h"
#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(InternalPTZParamXml, InternalPTZParam);
QF_DECLARE_DOMAIN_XML(VirtualPTZParamItemXml, VirtualPTZParamItem);
QF_DECLARE_DOMAIN_XML(VirtualPTZParamXml, VirtualPTZParam);
QF_DECLARE_DOMAIN_XML(FisheyePTZParamItemXml, FisheyePTZParamItem);
QF_DECLARE_DOMAIN_XML(FisheyePTZParamXml, FisheyePTZParam);
QF_DECLARE_DOMAIN_XML(PTZControlDeviceParamItemXml, PTZControlDeviceParamItem);
QF_DECLARE_DOMAIN_XML(PTZControlDeviceParamXml, PTZControlDeviceParam);
QF_DECLARE_DOMAIN_XML(PTZControlDeviceItemXml, PTZControlDeviceItem);

void registerPTZDeviceHardwareTreeXml(DomainRegistrar& registrar);
