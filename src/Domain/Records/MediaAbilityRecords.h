#pragma once
// Media ability records: the encoder parameters of one coding standard of a base stream
// with their ranges per resolution, the quantisation of a region-of-interest level, and
// the audio input, output and intercom abilities of a device.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AudioRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The encoder ranges at one resolution. "Hight" is the device's spelling; BitRateTypeList
// is one text that the record does not parse. Exists only inside the encoder records
// (no factory entry, no list record).
#define QF_VIDEOENCODERPARAMITEM_FIELDS(F) \
    F(int32_t, ResolutionId, 0)            \
    F(std::string, Name, "")               \
    F(int32_t, Width, 0)                   \
    F(int32_t, Hight, 0)                   \
    F(int32_t, MaxFrameRate, 0)            \
    F(int32_t, MinFrameRate, 0)            \
    F(std::string, BitRateTypeList, "")    \
    F(int32_t, MaxBitRate, 0)              \
    F(int32_t, MinBitRate, 0)              \
    F(int32_t, MaxQuality, 0)              \
    F(int32_t, MinQuality, 0)              \
    F(int32_t, MaxIFrameInterval, 0)       \
    F(int32_t, MinIFrameInterval, 0)

class VideoEncoderParamItem : public DomainRecord<1867> {
public:
    QF_RECORD_FIELDS(VideoEncoderParamItem, QF_VIDEOENCODERPARAMITEM_FIELDS)
};

// The encoder of one coding standard of a base stream; exists only inside BaseStream (no
// factory entry, no list record). The list of items bears the item's name, without "List".
#define QF_VIDEOENCODERPARAM_FIELDS(F)          \
    F(int32_t, VideoEncoderType, 0)             \
    F(std::string, EncodeTypeName, "")          \
    F(std::vector<int32_t>, EncodeLevelList, )  \
    F(std::vector<VideoEncoderParamItem>, VideoEncoderParamItem, )

class VideoEncoderParam : public DomainRecord<1872> {
public:
    QF_RECORD_FIELDS(VideoEncoderParam, QF_VIDEOENCODERPARAM_FIELDS)
};

#define QF_ROILEVELQP_FIELDS(F) \
    F(int32_t, Level, 0)        \
    F(int32_t, QP, 0)

class ROILevelQP : public DomainRecord<1858> {
public:
    QF_RECORD_FIELDS(ROILevelQP, QF_ROILEVELQP_FIELDS)
};

// The audio abilities of a device, held whole inside its hardware description; they
// stand in neither factory (no factory entry, no list record).
#define QF_AUDIOINTYPEABILITY_FIELDS(F) \
    F(bool, SupportFlag, false)         \
    F(std::vector<AudioInType>, AudioInTypeList, )

class AudioInTypeAbility : public DomainRecord<1811> {
public:
    QF_RECORD_FIELDS(AudioInTypeAbility, QF_AUDIOINTYPEABILITY_FIELDS)
};

#define QF_AUDIOOUTTYPEABILITY_FIELDS(F) \
    F(bool, SupportFlag, false)          \
    F(std::vector<AudioOutType>, AudioOutTypeList, )

class AudioOutTypeAbility : public DomainRecord<1812> {
public:
    QF_RECORD_FIELDS(AudioOutTypeAbility, QF_AUDIOOUTTYPEABILITY_FIELDS)
};

// The intercom (two-way audio) ability. SpareValue has no XML key; it is copied with
// the record.
#define QF_AUDIOINTERPHONECONFIGURE_FIELDS(F) \
    F(bool, SupportFlag, false)               \
    F(int32_t, ChannelId, 0)                  \
    F(bool, DoubleAudioFlag, false)           \
    F(int32_t, SpareValue, 0)

class AudioInterphoneConfigure : public DomainRecord<1813> {
public:
    QF_RECORD_FIELDS(AudioInterphoneConfigure, QF_AUDIOINTERPHONECONFIGURE_FIELDS)
};
