#pragma once
// XML mappers of a device's software capability, web ability, working modes,
// microcontrollers and languages.

#include "Domain/Records/DeviceCapabilityRecords.h"
#include "Domain/Records/DeviceIdentityRecords.h"
#include "Domain/Records/LanguageRecords.h"
#include "Domain/Records/ValueRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(SoftwareCapabilityXml, SoftwareCapability);
QF_DECLARE_DOMAIN_XML(WorkingModeXml, WorkingMode);
QF_DECLARE_DOMAIN_XML(WorkingModeAbilityXml, WorkingModeAbility);
QF_DECLARE_DOMAIN_XML(McuInfoXml, McuInfo);
QF_DECLARE_DOMAIN_XML(DeviceMcuInfoXml, DeviceMcuInfo);
QF_DECLARE_DOMAIN_XML(LanguageTypeXml, LanguageType);
QF_DECLARE_DOMAIN_XML(LanguageAbilityXml, LanguageAbility);
QF_DECLARE_DOMAIN_XML(LanguageIdXml, LanguageId);
// No factory entry: only the recorder's device ability mapper nests it.
QF_DECLARE_DOMAIN_XML(WebAbilityXml, WebAbility);

void registerCapabilityWorkingModeMCULanguageXml(DomainRegistrar& registrar);
