#include "DomainXml/Records/AudioInfoXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(AudioInfoXml, "AudioInfo", QF_BASE_DOMAIN,
                  QF_FIELD(FormatTag, "FormatTag"),
                  QF_FIELD(Channels, "Channels"),
                  QF_FIELD(SamplesPerSec, "SamplesPerSec"),
                  QF_FIELD(AvgBytesPerSec, "AvgBytesPerSec"),
                  QF_FIELD(BlockAlign, "BlockAlign"),
                  QF_FIELD(BitsPerSample, "BitsPerSample"),
                  QF_FIELD(CBSize, "CBSize"),
                  QF_FIELD(EncodeType, "EncodeType"))
// clang-format on
