#pragma once
// Mappers of a device's audio abilities: the plain form with lists of kind numbers, and
// the extended form with lists of whole kind records.

#include "Domain/Records/AudioRecords.h"
#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AudioAbilityXml, AudioAbility);
QF_DECLARE_DOMAIN_XML(AudioExAbilityXml, AudioExAbility);

void registerAudioAbilityXml(DomainRegistrar& registrar);
