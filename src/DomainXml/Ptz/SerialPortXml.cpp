/*
 * Maps the serial-line records to XML and registers their mappers. All of them are flat, and the
 * line settings (baud rate, data bits, stop bits, parity) are repeated in the UART and RS232
 * tables rather than shared, so a change to these settings has to be made in both.
 */
#include "DomainXml/Ptz/SerialPortXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(UARTParamXml, "UARTParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceName, "DeviceName"),
                  QF_FIELD(BaudRate, "BaudRate"),
                  QF_FIELD(DataBits, "DataBits"),
                  QF_FIELD(StopBits, "StopBits"),
                  QF_FIELD(Parity, "Parity"))

QF_DOMAIN_XML_MAP(RS232ParamXml, "RS232Param", QF_BASE_DOMAIN,
                  QF_FIELD(ComId, "ComId"),
                  QF_FIELD(Function, "Function"),
                  QF_FIELD(BaudRate, "BaudRate"),
                  QF_FIELD(DataBits, "DataBits"),
                  QF_FIELD(StopBits, "StopBits"),
                  QF_FIELD(Parity, "Parity"))

// The RS485 and RS232 port entries share one element form.
QF_DOMAIN_XML_MAP(RS485DeviceInfoXml, "RS485DeviceInfo", QF_BASE_DOMAIN,
                  QF_FIELD(Name, "Name"),
                  QF_FIELD(ComId, "ComId"))

QF_DOMAIN_XML_MAP(RS232DeviceInfoXml, "RS232DeviceInfo", QF_BASE_DOMAIN,
                  QF_FIELD(Name, "Name"),
                  QF_FIELD(ComId, "ComId"))

QF_DOMAIN_XML_MAP(RS485InfoXml, "RS485Info", QF_BASE_DOMAIN,
                  QF_FIELD(DataLen, "DataLen"),
                  QF_FIELD(Type, "Type"))
// clang-format on

// The RS485 device is registered with the records that the command bodies nest.
void registerSerialPortXml(DomainRegistrar& registrar)
{
    // Nested by MCUSelfCheckParam as "UARTParam". It identifies its port by DeviceName, where
    // RS232Param uses ComId.
    QF_REGISTER_MAPPER(registrar, UARTParam);
    QF_REGISTER_MAPPER(registrar, RS232Param);
    // The two port entries have the same attributes but are different record types, so each needs
    // its own mapper and its own line here.
    QF_REGISTER_MAPPER(registrar, RS485DeviceInfo);
    QF_REGISTER_MAPPER(registrar, RS232DeviceInfo);
    QF_REGISTER_MAPPER(registrar, RS485Info);
}
