#pragma once
// Mapper of the external interface of an attached peripheral: its kind and the RS485
// device it is reached through.

#include "Domain/Records/SerialAudioChannelRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ExternInterfaceXml, ExternInterface);

void registerExternalInterfaceXml(DomainRegistrar& registrar);
