#pragma once
// XML mapper of the external interface of an attached peripheral (PTZ keyboard, scan
// register, cash register): its interface kind and the settings of its RS485 device.

#include "Domain/Records/SerialAudioChannelRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(ExternInterfaceXml, ExternInterface);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerExternInterfaceXml(DomainRegistrar& registrar);
