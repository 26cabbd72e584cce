#pragma once
// XML mapper of a device's hardware tree: its GPIO lines, serial ports, PTZ devices,
// audio abilities, disk ability and network ability.

#include "Domain/Records/DeviceCapabilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(HardwareInfoXml, HardwareInfo);

void registerHardwareInformationXml(DomainRegistrar& registrar);
