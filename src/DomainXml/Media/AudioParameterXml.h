#pragma once
// Mappers of the audio format records and of the four audio kind records. AudioInfoXml,
// whose element form AudioEncodeQualityXml shares, stands with the records that the
// command bodies nest (DomainXml/Records/AudioInfoXml.h).

#include "Domain/Records/AudioRecords.h"
#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/AudioInfoXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AudioEncodeQualityXml, AudioEncodeQuality);
QF_DECLARE_DOMAIN_XML(AudioInTypeXml, AudioInType);
QF_DECLARE_DOMAIN_XML(AudioOutTypeXml, AudioOutType);
QF_DECLARE_DOMAIN_XML(AudioEncodeTypeXml, AudioEncodeType);
QF_DECLARE_DOMAIN_XML(AudioDecodeTypeXml, AudioDecodeType);

void registerAudioParameterXml(DomainRegistrar& registrar);
