#pragma once
// Mappers of the small audio records that travel inside other records: an audio
// processing switch, the audio input, output and intercom abilities of the hardware
// description, and the audio coder kinds of a camera's audio and video abilities. None
// of them stands alone in a command body.

#include "Domain/Records/AudioRecords.h"
#include "Domain/Records/MediaAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AudioProcessParamXml, AudioProcessParam);
QF_DECLARE_DOMAIN_XML(AudioInTypeAbilityXml, AudioInTypeAbility);
QF_DECLARE_DOMAIN_XML(AudioOutTypeAbilityXml, AudioOutTypeAbility);
QF_DECLARE_DOMAIN_XML(AudioInterphoneConfigureXml, AudioInterphoneConfigure);
QF_DECLARE_DOMAIN_XML(AudioEncodeTypeParamXml, AudioEncodeTypeParam);
QF_DECLARE_DOMAIN_XML(AudioDecodeTypeParamXml, AudioDecodeTypeParam);

// Registers nothing: none of these records has an entry of its own in the factories.
void registerAudioAbilityAVAbilityXml(DomainRegistrar& registrar);
