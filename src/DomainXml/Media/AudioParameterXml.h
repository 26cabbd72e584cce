#pragma once
// Mappers of the audio parameter records: the audio encoder setting of a camera, in the
// element form of an audio format (the attributes of AudioInfoXml), and the audio input
// and output types.

#include "Domain/Records/AudioRecords.h"
#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AudioEncodeQualityXml, AudioEncodeQuality);
QF_DECLARE_DOMAIN_XML(AudioInTypeXml, AudioInType);
QF_DECLARE_DOMAIN_XML(AudioOutTypeXml, AudioOutType);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerAudioParameterXml(DomainRegistrar& registrar);
