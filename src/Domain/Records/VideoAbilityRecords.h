#pragma once
// What a camera's video side can do per channel: regions of interest, base streams with
// their encoders, derivable SVC streams; and one entry of a resolution ability. The
// named picture size VideoResolution is in VideoParams.h.

#include "Domain/DomainRecord.h"
#include "Domain/Records/VideoEncoderParams.h"
#include "Domain/Records/VideoParams.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_ROIABILITY_FIELDS(F)  \
    F(bool, Support, false)      \
    F(int32_t, MaxNum, 0)        \
    F(int32_t, MaxScale, 0)      \
    F(int32_t, MaxLevel, 0)      \
    F(std::vector<ROILevelQP>, ROILevelQPList, )

class ROIAbility : public DomainRecord<293> {
public:
    QF_RECORD_FIELDS(ROIAbility, QF_ROIABILITY_FIELDS)
};

#define QF_BASESTREAM_FIELDS(F) \
    F(int32_t, StreamID, 0)     \
    F(std::vector<VideoEncoderParam>, VideoEncoderParamList, )

class BaseStream : public DomainRecord<1870> {
public:
    QF_RECORD_FIELDS(BaseStream, QF_BASESTREAM_FIELDS)
};

// SourceStreamId and Divisor are texts, carried character for character. Exists only
// inside the ability records (no factory entry, no list record).
#define QF_SVCSTREAMABILITY_FIELDS(F)  \
    F(int32_t, StreamId, 0)            \
    F(std::string, SourceStreamId, "") \
    F(std::string, Divisor, "")

class SVCStreamAbility : public DomainRecord<1859> {
public:
    QF_RECORD_FIELDS(SVCStreamAbility, QF_SVCSTREAMABILITY_FIELDS)
};

// The video abilities of one channel; exists only inside VideoAbility (no factory entry,
// no list record).
#define QF_VIDEOABILITYPARAM_FIELDS(F)                       \
    F(int32_t, ChannelId, 0)                                 \
    F(ROIAbility, ROIAbility, )                              \
    F(std::vector<BaseStream>, BaseStreamList, )             \
    F(std::vector<SVCStreamAbility>, SVCStreamAbilityList, )

class VideoAbilityParam : public DomainRecord<1874> {
public:
    QF_RECORD_FIELDS(VideoAbilityParam, QF_VIDEOABILITYPARAM_FIELDS)
};

#define QF_VIDEOABILITY_FIELDS(F) \
    F(std::vector<VideoAbilityParam>, VideoAbilityParamList, )

class VideoAbility : public DomainRecord<369> {
public:
    QF_RECORD_FIELDS(VideoAbility, QF_VIDEOABILITY_FIELDS)
};

// Exists only inside the resolution ability of a video system (no factory entry, no list
// record).
#define QF_VIDEORESOLUTIONABILITYPARAMITEM_FIELDS(F) \
    F(int32_t, VideoSystem, 0)                       \
    F(std::string, Name, "")                         \
    F(int32_t, Width, 0)                             \
    F(int32_t, Height, 0)                            \
    F(int32_t, SourceFrameRate, 0)

class VideoResolutionAbilityParamItem : public DomainRecord<1864> {
public:
    QF_RECORD_FIELDS(VideoResolutionAbilityParamItem, QF_VIDEORESOLUTIONABILITYPARAMITEM_FIELDS)
};
