#pragma once
// The format of the audio carried by an intercom or stream answer. The audio encoder
// setting of a camera, AudioEncodeQuality (MediaParamRecords.h), has the same fields and
// expands this table in a class of its own.

#include "Domain/DomainRecord.h"

#include <cstdint>

#define QF_AUDIOINFO_FIELDS(F)    \
    F(uint16_t, FormatTag, 0)     \
    F(uint16_t, Channels, 0)      \
    F(int32_t, SamplesPerSec, 0)  \
    F(int32_t, AvgBytesPerSec, 0) \
    F(uint16_t, BlockAlign, 0)    \
    F(uint16_t, BitsPerSample, 0) \
    F(uint16_t, CBSize, 0)        \
    F(int32_t, EncodeType, 0)

class AudioInfo : public DomainRecord<36> {
public:
    QF_RECORD_FIELDS(AudioInfo, QF_AUDIOINFO_FIELDS)
};
