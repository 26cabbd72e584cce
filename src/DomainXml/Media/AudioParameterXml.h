#pragma once
// Mapper of the audio encoder setting of a camera, in the element form of an audio
// format (the attributes of AudioInfoXml).

#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AudioEncodeQualityXml, AudioEncodeQuality);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerAudioParameterXml(DomainRegistrar& registrar);
