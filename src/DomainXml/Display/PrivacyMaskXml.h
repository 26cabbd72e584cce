#pragma once
// Mappers of the privacy masks: one mask area, alone or with the camera position it belongs
// to, and the mask capabilities of a device.

#include "Domain/Records/AlarmServiceRecords.h"
#include "Domain/Records/DisplayOverlayRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(BlindAreaParamXml, BlindAreaParam);
QF_DECLARE_DOMAIN_XML(BlindAreaInfoXml, BlindAreaInfo);
QF_DECLARE_DOMAIN_XML(BlindAbilityXml, BlindAbility);
QF_DECLARE_DOMAIN_XML(BlindAbilityConfigureXml, BlindAbilityConfigure);

void registerPrivacyMaskXml(DomainRegistrar& registrar);
