#pragma once
// XML mappers of the serial-port and GPIO-line items of a device's hardware tree. None
// has a factory entry: only the hardware tree's mapper and the virtual GPIO item nest them.

#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(GPIOSignalConfigItemXml, GPIOSignalConfigItem);
QF_DECLARE_DOMAIN_XML(COMConfigItemXml, COMConfigItem);
QF_DECLARE_DOMAIN_XML(VirtualUARTItemXml, VirtualUARTItem);
QF_DECLARE_DOMAIN_XML(VirtualGPIOSignalItemXml, VirtualGPIOSignalItem);

void registerSerialGPIOItemHardwareTreeXml(DomainRegistrar& registrar);
