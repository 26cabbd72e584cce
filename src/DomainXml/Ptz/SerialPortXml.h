#pragma once
// Mappers of the serial-line records: UART settings, RS232 ports, the named RS485 and
// RS232 port entries and the RS485 numbers. RS485DeviceXml stands with the records that
// the command bodies nest (DomainXml/Records/RS485DeviceXml.h). The list forms of the
// RS485 device and RS232 port carry the configuration items "RS485Device" and "RS232".

#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "Domain/Records/SerialAudioChannelRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/RS485DeviceXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(UARTParamXml, UARTParam);
QF_DECLARE_DOMAIN_XML(RS232ParamXml, RS232Param);
QF_DECLARE_DOMAIN_XML(RS485DeviceInfoXml, RS485DeviceInfo);
QF_DECLARE_DOMAIN_XML(RS232DeviceInfoXml, RS232DeviceInfo);
QF_DECLARE_DOMAIN_XML(RS485InfoXml, RS485Info);

void registerSerialPortXml(DomainRegistrar& registrar);
