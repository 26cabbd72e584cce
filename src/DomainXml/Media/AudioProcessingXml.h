#pragma once
// Mappers of a camera's audio processing settings and of its audio processing ability.

#include "Domain/Records/AudioRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AudioProcessInfoXml, AudioProcessInfo);
QF_DECLARE_DOMAIN_XML(AudioProcessAbilityXml, AudioProcessAbility);

void registerAudioProcessingXml(DomainRegistrar& registrar);
