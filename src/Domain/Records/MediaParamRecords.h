#pragma once
// Video, audio and stream parameter records.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AudioInfo.h"

// The audio encoder setting of a camera: the fields of AudioInfo, a class of its own.
class AudioEncodeQuality : public DomainRecord<33> {
public:
    QF_RECORD_FIELDS(AudioEncodeQuality, QF_AUDIOINFO_FIELDS)
};
