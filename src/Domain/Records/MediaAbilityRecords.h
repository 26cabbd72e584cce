#pragma once
// Media ability records: the audio and video abilities of each camera with its user video
// parameters, the encoder abilities per coding standard with their ranges per resolution,
// the resolution abilities per video system, and the audio input, output and intercom
// abilities of a device. The encoder parameters of a base stream and the region-of-interest
// levels are in VideoEncoderParams.h, which the video ability records share.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/AudioRecords.h"
#include "Domain/Records/DisplayOverlayRecords.h"
#include "Domain/Records/MediaParamRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "Domain/Records/SnapshotStorageRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "Domain/Records/VideoAbilityRecords.h"
#include "Domain/Records/VideoEncoderParams.h"

#include <cstdint>
#include <string>
#include <vector>

// ---- Audio and video abilities of cameras ----------------------------------------------

// The user-facing video parameters of one camera (a number of the general range).
#define QF_USERVIDEOPARAM_FIELDS(F)                                          \
    F(int32_t, CameraId, 0)                                                  \
    F(int32_t, AudioChannelId, 0)                                            \
    F(int32_t, Version, 0)                                                   \
    F(VideoSystemParam, VideoSystemParam, )                                  \
    F(SnapShotConfig, SnapShotConfig, )                                      \
    F(VideoDisplayConfigure, VideoDisplayConfigure, )                        \
    F(BlindAbilityConfigure, BlindAbilityConfigure, )                        \
    F(MotionDetectionAbilityConfigure, MotionDetectionAbilityConfigure, )    \
    F(std::vector<VideoCaptureParam>, VideoCaptureParamList, )               \
    F(std::vector<StreamConfigure>, StreamConfigureList, )                   \
    F(std::vector<ROIConfigure>, ROIConfigureList, )                         \
    F(std::vector<SVCStreamParam>, SVCStreamParamList, )                     \
    F(OSDUserParam, OSDUserParam, )

class UserVideoParam : public DomainRecord<58> {
public:
    QF_RECORD_FIELDS(UserVideoParam, QF_USERVIDEOPARAM_FIELDS)
};

// The audio and video abilities of one camera; exists only inside AVAbilityConfig.
#define QF_AVABILITY_FIELDS(F)                                             \
    F(int32_t, Version, 0)                                                 \
    F(bool, ResetFlag, false)                                              \
    F(int32_t, CameraId, 0)                                                \
    F(std::vector<AudioEncodeTypeParam>, AudioEncodeTypeParamList, )       \
    F(std::vector<AudioDecodeTypeParam>, AudioDecodeTypeParamList, )       \
    F(VideoOutAbility, VideoOutAbility, )                                  \
    F(std::vector<SourceResolutionAbility>, SourceResolutionAbilityList, ) \
    F(std::vector<StreamEncodeAbility>, StreamEncodeAbilityList, )         \
    F(ROIAbility, ROIAbility, )                                            \
    F(std::vector<SVCStreamAbility>, SVCStreamAbilityList, )               \
    F(UserVideoParam, UserVideoParam, )

class AVAbility : public DomainRecord<1851> {
public:
    QF_RECORD_FIELDS(AVAbility, QF_AVABILITY_FIELDS)
};

#define QF_AVABILITYCONFIG_FIELDS(F) \
    F(std::vector<AVAbility>, AVAbilityList, )

class AVAbilityConfig : public DomainRecord<1850> {
public:
    QF_RECORD_FIELDS(AVAbilityConfig, QF_AVABILITYCONFIG_FIELDS)
};

#define QF_USERVIDEOCONFIG_FIELDS(F) \
    F(std::vector<UserVideoParam>, UserVideoParamList, )

class UserVideoConfig : public DomainRecord<1873> {
public:
    QF_RECORD_FIELDS(UserVideoConfig, QF_USERVIDEOCONFIG_FIELDS)
};

// ---- Encoder abilities -----------------------------------------------------------------

// The abilities of one video coding standard; exists only inside VideoEncoderAbilityConfig.
// "Totle", as the device spells it.
#define QF_VIDEOENCODERABILITYPARAM_FIELDS(F)     \
    F(int32_t, EncoderType, 0)                    \
    F(std::string, EncoderName, "")               \
    F(std::vector<int32_t>, EncodeLevelList, )    \
    F(int32_t, VideoEncodeTotleAbility, 0)        \
    F(std::vector<VideoEncoderParamItem>, VideoEncoderParamItemList, )

class VideoEncoderAbilityParam : public DomainRecord<1866> {
public:
    QF_RECORD_FIELDS(VideoEncoderAbilityParam, QF_VIDEOENCODERABILITYPARAM_FIELDS)
};

#define QF_VIDEOENCODERABILITYCONFIG_FIELDS(F) \
    F(int32_t, Version, 0)                     \
    F(bool, ResetFlag, false)                  \
    F(std::vector<VideoEncoderAbilityParam>, VideoEncoderAbilityParamList, )

class VideoEncoderAbilityConfig : public DomainRecord<1865> {
public:
    QF_RECORD_FIELDS(VideoEncoderAbilityConfig, QF_VIDEOENCODERABILITYCONFIG_FIELDS)
};

// ---- Resolution abilities --------------------------------------------------------------

// The ability items of one resolution; exists only inside VideoResolutionAbilityConfig.
#define QF_VIDEORESOLUTIONABILITYPARAM_FIELDS(F) \
    F(int32_t, ResolutionId, 0)                  \
    F(std::vector<VideoResolutionAbilityParamItem>, VideoResolutionAbilityParamItemList, )

class VideoResolutionAbilityParam : public DomainRecord<1863> {
public:
    QF_RECORD_FIELDS(VideoResolutionAbilityParam, QF_VIDEORESOLUTIONABILITYPARAM_FIELDS)
};

#define QF_VIDEORESOLUTIONABILITYCONFIG_FIELDS(F)  \
    F(std::vector<VideoSystem>, VideoSystemList, ) \
    F(std::vector<VideoResolutionAbilityParam>, VideoResolutionAbilityParamList, )

class VideoResolutionAbilityConfig : public DomainRecord<1862> {
public:
    QF_RECORD_FIELDS(VideoResolutionAbilityConfig, QF_VIDEORESOLUTIONABILITYCONFIG_FIELDS)
};

// ---- Audio abilities of a device -------------------------------------------------------
// Members of the device hardware record only (no factory entry, no list record).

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

// SpareValue has no XML key; it is copied with the record all the same.
#define QF_AUDIOINTERPHONECONFIGURE_FIELDS(F) \
    F(bool, SupportFlag, false)               \
    F(int32_t, ChannelId, 0)                  \
    F(bool, DoubleAudioFlag, false)           \
    F(int32_t, SpareValue, 0)

class AudioInterphoneConfigure : public DomainRecord<1813> {
public:
    QF_RECORD_FIELDS(AudioInterphoneConfigure, QF_AUDIOINTERPHONECONFIGURE_FIELDS)
};
