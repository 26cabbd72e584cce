#pragma once
// XML mappers of the audio abilities of a device's hardware tree: the audio input and
// output types it supports and its intercom setting. None has a factory entry.

#include "Domain/Records/MediaAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AudioInTypeAbilityXml, AudioInTypeAbility);
QF_DECLARE_DOMAIN_XML(AudioOutTypeAbilityXml, AudioOutTypeAbility);
QF_DECLARE_DOMAIN_XML(AudioInterphoneConfigureXml, AudioInterphoneConfigure);

void registerAudioAbilityAVAbilityXml(DomainRegistrar& registrar);
