/*
 * Holds three independent data records, each expanded from its own field list; none nests another.
 * VideoEncodeQuality refers to an image format only by number, in a field named like the one that
 * ImageFormat pairs with a name.
 */
#pragma once
// Video encoder settings, image formats and picture sizes.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>

#define QF_VIDEOENCODEQUALITY_FIELDS(F) \
    F(int32_t, VideoSystem, 0)          \
    F(double, FrameRate, 0.0)           \
    F(int32_t, ImageFormatId, 0)        \
    F(int32_t, BitRateType, 0)          \
    F(int32_t, BitRate, 0)              \
    F(int32_t, Quant, 0)                \
    F(int32_t, IFrameInterval, 0)       \
    F(int32_t, EncodeType, 0)           \
    F(int32_t, Quality, 0)              \
    F(int32_t, CodingFlag, 0)

class VideoEncodeQuality : public DomainRecord<375> {
public:
    QF_RECORD_FIELDS(VideoEncodeQuality, QF_VIDEOENCODEQUALITY_FIELDS)
};

#define QF_IMAGEFORMAT_FIELDS(F)        \
    F(int32_t, ImageFormatId, 0)        \
    F(std::string, ImageFormatName, "")

class ImageFormat : public DomainRecord<143> {
public:
    QF_RECORD_FIELDS(ImageFormat, QF_IMAGEFORMAT_FIELDS)
};

// Height comes before width here, the reverse of VideoResolutionAbilityParamItem, so take care
// when copying values from one list to the other by position.
#define QF_VIDEORESOLUTION_FIELDS(F)   \
    F(int32_t, VideoHeight, 0)         \
    F(int32_t, VideoWidth, 0)          \
    F(std::string, ResolutionName, "")

class VideoResolution : public DomainRecord<386> {
public:
    QF_RECORD_FIELDS(VideoResolution, QF_VIDEORESOLUTION_FIELDS)
};
