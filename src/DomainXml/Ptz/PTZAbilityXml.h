#pragma once
// Mappers of what a device's PTZ unit can do: the short form with flags, protocols and
// counts, and the full form with one member record per PTZ function.

#include "Domain/Records/PtzAbilityRecords.h"
#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PTZAbilityXml, PTZAbility);
QF_DECLARE_DOMAIN_XML(PTZAbilityParamXml, PTZAbilityParam);

void registerPTZAbilityXml(DomainRegistrar& registrar);
