#pragma once
// Mapper of the external interface of an attached peripheral.

#include "Domain/Records/SerialAudioChannelRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ExternInterfaceXml, ExternInterface);

void registerExternalInterfaceXml(DomainRegistrar& registrar);
