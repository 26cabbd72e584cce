#include "DomainXml/Media/AudioParameterXml.h"

#include "DomainXml/DomainRegistrar.h"

// The 16-bit fields are written unsigned and read keeping their low 16 bits.
QF_DOMAIN_XML_MAP(AudioEncodeQualityXml, "AudioEncodeQuality", QF_BASE_DOMAIN,
                  QF_FIELD(FormatTag, "FormatTag"),
                  QF_FIELD(Channels, "Channels"),
                  QF_FIELD(SamplesPerSec, "SamplesPerSec"),
                  QF_FIELD(AvgBytesPerSec, "AvgBytesPerSec"),
                  QF_FIELD(BlockAlign, "BlockAlign"),
                  QF_FIELD(BitsPerSample, "BitsPerSample"),
                  QF_FIELD(CBSize, "CBSize"),
                  QF_FIELD(EncodeType, "EncodeType"))

void registerAudioParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AudioEncodeQuality);
}
