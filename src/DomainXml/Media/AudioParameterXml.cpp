/*
 * Ties the members of five audio records to their XML element names through declarative tables,
 * then registers the five mappers. The tables also serve as building blocks: the extended audio
 * ability and the hardware input and output abilities list these kind records, and the encode
 * quality record nests the audio quality one. Renaming an element here therefore changes those
 * enclosing bodies too. Encode and decode kinds carry a mode between number and name, which input
 * and output kinds lack.
 */
#include "DomainXml/Media/AudioParameterXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// The element form of AudioInfo; the 16-bit fields are written unsigned and read back
// as the low 16 bits of the number.
// clang-format off
QF_DOMAIN_XML_MAP(AudioEncodeQualityXml, "AudioEncodeQuality", QF_BASE_DOMAIN,
                  QF_FIELD(FormatTag, "FormatTag"),
                  QF_FIELD(Channels, "Channels"),
                  QF_FIELD(SamplesPerSec, "SamplesPerSec"),
                  QF_FIELD(AvgBytesPerSec, "AvgBytesPerSec"),
                  QF_FIELD(BlockAlign, "BlockAlign"),
                  QF_FIELD(BitsPerSample, "BitsPerSample"),
                  QF_FIELD(CBSize, "CBSize"),
                  QF_FIELD(EncodeType, "EncodeType"))

QF_DOMAIN_XML_MAP(AudioInTypeXml, "AudioInType", QF_BASE_DOMAIN,
                  QF_FIELD(AudioInTypeId, "AudioInTypeId"),
                  QF_FIELD(AudioInTypeName, "AudioInTypeName"))

QF_DOMAIN_XML_MAP(AudioOutTypeXml, "AudioOutType", QF_BASE_DOMAIN,
                  QF_FIELD(AudioOutTypeId, "AudioOutTypeId"),
                  QF_FIELD(AudioOutTypeName, "AudioOutTypeName"))

QF_DOMAIN_XML_MAP(AudioEncodeTypeXml, "AudioEncodeType", QF_BASE_DOMAIN,
                  QF_FIELD(AudioEncodeTypeId, "AudioEncodeTypeId"),
                  QF_FIELD(AudioEncodeTypeMode, "AudioEncodeTypeMode"),
                  QF_FIELD(AudioEncodeTypeName, "AudioEncodeTypeName"))

QF_DOMAIN_XML_MAP(AudioDecodeTypeXml, "AudioDecodeType", QF_BASE_DOMAIN,
                  QF_FIELD(AudioDecodeTypeId, "AudioDecodeTypeId"),
                  QF_FIELD(AudioDecodeTypeMode, "AudioDecodeTypeMode"),
                  QF_FIELD(AudioDecodeTypeName, "AudioDecodeTypeName"))
// clang-format on

// AudioInfo's mapper is registered with the records that the command bodies nest.
void registerAudioParameterXml(DomainRegistrar& registrar)
{
    // Registration takes the record name, without the Xml suffix of its mapper. Nesting does not
    // depend on these entries, since an enclosing table names the mapper class itself.
    QF_REGISTER_MAPPER(registrar, AudioEncodeQuality);
    QF_REGISTER_MAPPER(registrar, AudioInType);
    QF_REGISTER_MAPPER(registrar, AudioOutType);
    QF_REGISTER_MAPPER(registrar, AudioEncodeType);
    QF_REGISTER_MAPPER(registrar, AudioDecodeType);
}
