#pragma once
// XML mappers of the serial-port and GPIO-line members of the hardware tree. They travel
// only inside the hardware description: neither factory knows them.

#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(GPIOSignalConfigItemXml, GPIOSignalConfigItem);
QF_DECLARE_DOMAIN_XML(COMConfigItemXml, COMConfigItem);
QF_DECLARE_DOMAIN_XML(VirtualUARTItemXml, VirtualUARTItem);
QF_DECLARE_DOMAIN_XML(VirtualGPIOSignalItemXml, VirtualGPIOSignalItem);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerSerialGPIOItemHardwareTreeXml(DomainRegistrar& registrar);
