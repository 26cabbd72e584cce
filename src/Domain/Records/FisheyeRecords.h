#pragma once
// Fisheye (panoramic) cameras: whether a camera is one, how it may be mounted, which
// video modes and dewarping modes it offers, the modes chosen, the layout of the
// dewarped pictures, the zoomable regions of a dewarped picture and the presets of the
// virtual PTZ inside the fisheye picture. Mounting, mode and region codes are the
// device's own.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <vector>

#define QF_FISHEYEDEWARPMODE_FIELDS(F) \
    F(int32_t, DewarpMode, 0)          \
    F(bool, Moveable, false)

class FisheyeDewarpMode : public DomainRecord<4501> {
public:
    QF_RECORD_FIELDS(FisheyeDewarpMode, QF_FISHEYEDEWARPMODE_FIELDS)
};

#define QF_FISHEYEMOUNTABILITY_FIELDS(F) \
    F(std::vector<int32_t>, FisheyeMountTypeList, )

class FisheyeMountAbility : public DomainRecord<4503> {
public:
    QF_RECORD_FIELDS(FisheyeMountAbility, QF_FISHEYEMOUNTABILITY_FIELDS)
};

#define QF_FISHEYEVIDEOABILITY_FIELDS(F) \
    F(int32_t, FisheyeVideoMode, 0)      \
    F(std::vector<FisheyeDewarpMode>, DewarpModeList, )

class FisheyeVideoAbility : public DomainRecord<4507> {
public:
    QF_RECORD_FIELDS(FisheyeVideoAbility, QF_FISHEYEVIDEOABILITY_FIELDS)
};

// The mount ability's field is named FishMountAbility.
#define QF_FISHEYEABILITY_FIELDS(F)                \
    F(bool, FisheyeSupportFlag, false)             \
    F(FisheyeMountAbility, FishMountAbility, )     \
    F(std::vector<FisheyeVideoAbility>, FisheyeVideoAbilityList, )

class FisheyeAbility : public DomainRecord<4510> {
public:
    QF_RECORD_FIELDS(FisheyeAbility, QF_FISHEYEABILITY_FIELDS)
};

#define QF_FISHEYEMOUNTPARAM_FIELDS(F) \
    F(int32_t, FisheyeMountType, 0)

class FisheyeMountParam : public DomainRecord<4504> {
public:
    QF_RECORD_FIELDS(FisheyeMountParam, QF_FISHEYEMOUNTPARAM_FIELDS)
};

#define QF_FISHEYEDEWARPMODEPARAM_FIELDS(F) \
    F(int32_t, CameraId, 0)                 \
    F(int32_t, FisheyeVideoMode, 0)         \
    F(int32_t, DewarpMode, 0)

class FisheyeDewarpModeParam : public DomainRecord<4502> {
public:
    QF_RECORD_FIELDS(FisheyeDewarpModeParam, QF_FISHEYEDEWARPMODEPARAM_FIELDS)
};

#define QF_VIDEORECT_FIELDS(F)  \
    F(int32_t, Id, 0)           \
    F(double, StartX, 0.0)      \
    F(double, StartY, 0.0)      \
    F(double, Width, 0.0)       \
    F(double, Height, 0.0)

class VideoRect : public DomainRecord<4500> {
public:
    QF_RECORD_FIELDS(VideoRect, QF_VIDEORECT_FIELDS)
};

#define QF_FISHEYEVIDEOLAYOUT_FIELDS(F) \
    F(int32_t, CameraId, 0)             \
    F(std::vector<VideoRect>, VideoRectList, )

class FisheyeVideoLayout : public DomainRecord<4508> {
public:
    QF_RECORD_FIELDS(FisheyeVideoLayout, QF_FISHEYEVIDEOLAYOUT_FIELDS)
};

// RegionID with a capital D.
#define QF_REGIONDEWARP_FIELDS(F) \
    F(int32_t, RegionID, 0)       \
    F(bool, ZoomInFlag, false)

class RegionDewarp : public DomainRecord<4509> {
public:
    QF_RECORD_FIELDS(RegionDewarp, QF_REGIONDEWARP_FIELDS)
};

#define QF_FISHEYEREGIONDEWARP_FIELDS(F) \
    F(int32_t, DewarpMode, 0)            \
    F(std::vector<RegionDewarp>, RegionDewarpList, )

class FisheyeRegionDewarp : public DomainRecord<4506> {
public:
    QF_RECORD_FIELDS(FisheyeRegionDewarp, QF_FISHEYEREGIONDEWARP_FIELDS)
};

//   PresetName: at most 33 characters; a longer or missing text is refused
#define QF_FISHEYEPTZPRESET_FIELDS(F) \
    F(int32_t, CameraId, 0)           \
    F(int32_t, DewarpMode, 0)         \
    F(int32_t, PtzId, 0)              \
    F(int32_t, PresetId, 0)           \
    F(FixedText<33>, PresetName, "")

class FisheyePTZPreset : public DomainRecord<4505> {
public:
    QF_RECORD_FIELDS(FisheyePTZPreset, QF_FISHEYEPTZPRESET_FIELDS)
};
