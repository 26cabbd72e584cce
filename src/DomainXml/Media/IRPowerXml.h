#pragma once
// Mappers of a camera's infrared lamp powers per zoom value.

#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(IRPowerParamV2Xml, IRPowerParamV2);
QF_DECLARE_DOMAIN_XML(IRPowerItemXml, IRPowerItem);

void registerIRPowerXml(DomainRegistrar& registrar);
