#pragma once
// XML mappers of the audio input and output types.

#include "Domain/Records/AudioRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AudioInTypeXml, AudioInType);
QF_DECLARE_DOMAIN_XML(AudioOutTypeXml, AudioOutType);

void registerAudioParameterXml(DomainRegistrar& registrar);
