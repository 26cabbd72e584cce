#pragma once
// Video, audio and stream parameter records: the encoder settings of a stream and of a
// camera, the requests and answers that open a stream, the audio and video formats that
// come with one, picture settings, formats and resolutions, regions of interest, the
// infrared lamp power table, audio abilities and the overlays of external and stream data.
// The video encoder setting and the picture format are in VideoParams.h, the audio format
// of a stream answer in AudioInfo.h and the live state of a video channel in
// DeviceWorkState.h, where the records that nest them found them first.

#include "Domain/DomainRecord.h"
#include "Domain/InetAddr.h"
#include "Domain/Records/AudioInfo.h"
#include "Domain/Records/RoiAreaColourRecords.h"
#include "Domain/Records/SerialAudioChannelRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "Domain/Records/VideoParams.h"

#include <cstdint>
#include <string>
#include <vector>

// ---- Stream and encoder settings -------------------------------------------------------

#define QF_STREAMCONFIGURE_FIELDS(F)  \
    F(int32_t, StreamId, 0)           \
    F(std::string, StreamName, "")    \
    F(int32_t, VideoWidth, 0)         \
    F(int32_t, VideoHeight, 0)        \
    F(double, FrameRate, 0.0)         \
    F(int32_t, BitRateType, 0)        \
    F(int32_t, BitRate, 0)            \
    F(int32_t, Quality, 0)            \
    F(int32_t, IFrameInterval, 0)     \
    F(int32_t, IFrameIntervalUnit, 0) \
    F(int32_t, VideoEncoderType, 0)   \
    F(int32_t, VideoEncodeLevel, 0)   \
    F(int32_t, AudioEncoderType, 0)   \
    F(int32_t, ResolutionId, 0)

class StreamConfigure : public DomainRecord<339> {
public:
    QF_RECORD_FIELDS(StreamConfigure, QF_STREAMCONFIGURE_FIELDS)
};

// The audio encoder setting of a camera: the fields of AudioInfo, a class of its own.
class AudioEncodeQuality : public DomainRecord<33> {
public:
    QF_RECORD_FIELDS(AudioEncodeQuality, QF_AUDIOINFO_FIELDS)
};

#define QF_ENCODEQUALITY_FIELDS(F)                 \
    F(int32_t, CameraId, 0)                        \
    F(VideoEncodeQuality, VideoEncodeQuality, )    \
    F(AudioEncodeQuality, AudioEncodeQuality, )

class EncodeQuality : public DomainRecord<129> {
public:
    QF_RECORD_FIELDS(EncodeQuality, QF_ENCODEQUALITY_FIELDS)
};

// "CameraID", as the device spells it here.
#define QF_DEVICEVIDEOENCODEQUALITY_FIELDS(F) \
    F(int32_t, CameraID, 0)                   \
    F(std::vector<VideoEncodeQuality>, VideoEncodeQualityList, )

class DeviceVideoEncodeQuality : public DomainRecord<121> {
public:
    QF_RECORD_FIELDS(DeviceVideoEncodeQuality, QF_DEVICEVIDEOENCODEQUALITY_FIELDS)
};

// One coding standard a stream offers; its resolutions are one text that the record does
// not parse. Exists only inside StreamEncodeAbility (no factory entry, no list record).
#define QF_STREAMENCODEABILITYITEM_FIELDS(F) \
    F(int32_t, VideoEncoderType, 0)          \
    F(std::string, ResolutionId, "")

class StreamEncodeAbilityItem : public DomainRecord<1856> {
public:
    QF_RECORD_FIELDS(StreamEncodeAbilityItem, QF_STREAMENCODEABILITYITEM_FIELDS)
};

#define QF_STREAMENCODEABILITY_FIELDS(F) \
    F(int32_t, StreamId, 0)              \
    F(std::vector<StreamEncodeAbilityItem>, StreamEncodeAbilityItemList, )

class StreamEncodeAbility : public DomainRecord<340> {
public:
    QF_RECORD_FIELDS(StreamEncodeAbility, QF_STREAMENCODEABILITY_FIELDS)
};

#define QF_DEVICEAVSTREAMPARAM_FIELDS(F) \
    F(std::string, DeviceId, "")         \
    F(std::vector<AVStreamParam>, AVStreamParamList, )

class DeviceAVStreamParam : public DomainRecord<99> {
public:
    QF_RECORD_FIELDS(DeviceAVStreamParam, QF_DEVICEAVSTREAMPARAM_FIELDS)
};

// ---- Stream requests, answers and format descriptions ----------------------------------

#define QF_VIDEOSTREAMREQUESTINFO_FIELDS(F) \
    F(int32_t, CameraId, 0)                 \
    F(int32_t, StreamId, 0)                 \
    F(int32_t, Mode, 0)                     \
    F(int32_t, DataChannelId, 0)

class VideoStreamRequestInfo : public DomainRecord<388> {
public:
    QF_RECORD_FIELDS(VideoStreamRequestInfo, QF_VIDEOSTREAMREQUESTINFO_FIELDS)
};

// The command bodies' form: DataChannelId comes before Mode here.
#define QF_VIDEOSTREAMPARAMREQ_FIELDS(F) \
    F(int32_t, ChannelId, 0)             \
    F(int32_t, StreamId, 0)              \
    F(int32_t, DataChannelId, 0)         \
    F(int32_t, Mode, 0)

class VideoStreamParamReq : public DomainRecord<1104> {
public:
    QF_RECORD_FIELDS(VideoStreamParamReq, QF_VIDEOSTREAMPARAMREQ_FIELDS)
};

#define QF_VIDEOSTREAMRESPONSEINFO_FIELDS(F) \
    F(int32_t, ConsumerId, 0)                \
    F(InetAddr, InetAddr, )                  \
    F(AVStreamParam, AVStreamParam, )

class VideoStreamResponseInfo : public DomainRecord<389> {
public:
    QF_RECORD_FIELDS(VideoStreamResponseInfo, QF_VIDEOSTREAMRESPONSEINFO_FIELDS)
};

// "Reques", as the device names the class.
#define QF_DATACHANNELREQUESINFO_FIELDS(F) \
    F(int32_t, TransferProtocol, 0)        \
    F(int32_t, ChannelType, 0)

class DataChannelRequesInfo : public DomainRecord<89> {
public:
    QF_RECORD_FIELDS(DataChannelRequesInfo, QF_DATACHANNELREQUESINFO_FIELDS)
};

#define QF_INTERPHONEREQUESTINFO_FIELDS(F) \
    F(int32_t, DecodeType, 0)              \
    F(int32_t, DataChannelId, 0)

class InterPhoneRequestInfo : public DomainRecord<146> {
public:
    QF_RECORD_FIELDS(InterPhoneRequestInfo, QF_INTERPHONEREQUESTINFO_FIELDS)
};

// "Streaml", as the device names the class.
#define QF_STREAMLINFO_FIELDS(F) \
    F(int32_t, ChannelId, 0)     \
    F(int32_t, StreamId, 0)

class StreamlInfo : public DomainRecord<341> {
public:
    QF_RECORD_FIELDS(StreamlInfo, QF_STREAMLINFO_FIELDS)
};

#define QF_VIDEOINFO_FIELDS(F)         \
    F(int32_t, BitRate, 0)             \
    F(int32_t, BitErrorRate, 0)        \
    F(int32_t, TimePerFrame, 0)        \
    F(int32_t, Size, 0)                \
    F(int32_t, Width, 0)               \
    F(int32_t, Height, 0)              \
    F(uint16_t, Planes, 0)             \
    F(uint16_t, BitCount, 0)           \
    F(int32_t, Compression, 0)         \
    F(int32_t, SizeImage, 0)           \
    F(int32_t, XPelsPerMeter, 0)       \
    F(int32_t, YPelsPerMeter, 0)       \
    F(int32_t, ClrUsed, 0)             \
    F(int32_t, ClrImportant, 0)        \
    F(std::string, SPS_PPSData, "")    \
    F(int32_t, SPS_PPSDataLen, 0)

class VideoInfo : public DomainRecord<378> {
public:
    QF_RECORD_FIELDS(VideoInfo, QF_VIDEOINFO_FIELDS)
};

// ---- Picture settings, formats and resolutions -----------------------------------------

#define QF_VIDEOQUALITY_FIELDS(F) \
    F(int32_t, CameraId, 0)       \
    F(int32_t, Contrast, 0)       \
    F(int32_t, Brightness, 0)     \
    F(int32_t, Hue, 0)            \
    F(int32_t, Saturation, 0)     \
    F(int32_t, Sharpness, 0)

class VideoQuality : public DomainRecord<385> {
public:
    QF_RECORD_FIELDS(VideoQuality, QF_VIDEOQUALITY_FIELDS)
};

#define QF_DEVICEIMAGEFORMAT_FIELDS(F) \
    F(std::string, DeviceId, "")       \
    F(int32_t, CameraId, 0)            \
    F(int32_t, ImageFormatId, 0)

class DeviceImageFormat : public DomainRecord<104> {
public:
    QF_RECORD_FIELDS(DeviceImageFormat, QF_DEVICEIMAGEFORMAT_FIELDS)
};

#define QF_RESOLUTION_FIELDS(F)  \
    F(int32_t, ResolutionId, 0)  \
    F(std::string, ResolutionName, "")

class Resolution : public DomainRecord<290> {
public:
    QF_RECORD_FIELDS(Resolution, QF_RESOLUTION_FIELDS)
};

#define QF_SOURCERESOLUTION_FIELDS(F)      \
    F(int32_t, CameraId, 0)                \
    F(VideoSystem, VideoSystem, )          \
    F(VideoResolution, VideoResolution, )

class SourceResolution : public DomainRecord<333> {
public:
    QF_RECORD_FIELDS(SourceResolution, QF_SOURCERESOLUTION_FIELDS)
};

#define QF_SOURCERESOLUTIONABILITY_FIELDS(F) \
    F(int32_t, ResolutionId, 0)              \
    F(int32_t, SourceResolutionId, 0)        \
    F(int32_t, Mode, 0)

class SourceResolutionAbility : public DomainRecord<334> {
public:
    QF_RECORD_FIELDS(SourceResolutionAbility, QF_SOURCERESOLUTIONABILITY_FIELDS)
};

#define QF_CAMERAVIDEOSYSTEM_FIELDS(F) \
    F(int32_t, ChannelId, 0)           \
    F(VideoSystemParam, VideoSystemParam, )

class CameraVideoSystem : public DomainRecord<119> {
public:
    QF_RECORD_FIELDS(CameraVideoSystem, QF_CAMERAVIDEOSYSTEM_FIELDS)
};

// ---- Regions of interest ---------------------------------------------------------------

// "StreamID", as the device spells it here.
#define QF_ROICONFIGURE_FIELDS(F) \
    F(int32_t, StreamID, 0)       \
    F(std::vector<ROIInfoParam>, ROIInfoParamList, )

class ROIConfigure : public DomainRecord<294> {
public:
    QF_RECORD_FIELDS(ROIConfigure, QF_ROICONFIGURE_FIELDS)
};

#define QF_DEVICEROIINFOPARAM_FIELDS(F) \
    F(CameraInfo, CameraInfo, )         \
    F(std::vector<ROIInfoParam>, ROIInfoParamList, )

class DeviceROIInfoParam : public DomainRecord<115> {
public:
    QF_RECORD_FIELDS(DeviceROIInfoParam, QF_DEVICEROIINFOPARAM_FIELDS)
};

// ---- Infrared lamps --------------------------------------------------------------------

#define QF_IRPOWERITEM_FIELDS(F) \
    F(int32_t, ZoomUp, 0)        \
    F(int32_t, FarIrPower, 0)    \
    F(int32_t, MidIrPower, 0)    \
    F(int32_t, NearIrPower, 0)

class IRPowerItem : public DomainRecord<151> {
public:
    QF_RECORD_FIELDS(IRPowerItem, QF_IRPOWERITEM_FIELDS)
};

// "IrPowerList", as the device spells it.
#define QF_IRPOWERPARAMV2_FIELDS(F) \
    F(std::vector<IRPowerItem>, IrPowerList, )

class IRPowerParamV2 : public DomainRecord<152> {
public:
    QF_RECORD_FIELDS(IRPowerParamV2, QF_IRPOWERPARAMV2_FIELDS)
};

// ---- Audio abilities -------------------------------------------------------------------

// The kinds offered, as plain numbers.
#define QF_AUDIOABILITY_FIELDS(F)                    \
    F(bool, InterPhoneFlag, false)                   \
    F(std::vector<int32_t>, AudioInTypeList, )       \
    F(std::vector<int32_t>, AudioEncodeTypeList, )   \
    F(std::vector<int32_t>, AudioDecodeTypeList, )

class AudioAbility : public DomainRecord<31> {
public:
    QF_RECORD_FIELDS(AudioAbility, QF_AUDIOABILITY_FIELDS)
};

// ---- Overlays of external and stream data ----------------------------------------------

#define QF_SCANREGISTERSPARAM_FIELDS(F)       \
    F(bool, EnableFlag, false)                \
    F(int32_t, OSDTopX, 0)                    \
    F(int32_t, OSDTopY, 0)                    \
    F(int32_t, DisplayNum, 0)                 \
    F(std::vector<int32_t>, OSDCameraList, )  \
    F(ExternInterface, ExternInterface, )

class ScanRegistersParam : public DomainRecord<303> {
public:
    QF_RECORD_FIELDS(ScanRegistersParam, QF_SCANREGISTERSPARAM_FIELDS)
};

// "DispalyInfoShowFlag", as the device spells it.
#define QF_SPECIALCUSTOM_FIELDS(F)          \
    F(bool, DispalyInfoShowFlag, false)     \
    F(bool, StreamNameShowFlag, false)      \
    F(bool, EncodeTypeShowFlag, false)      \
    F(bool, ResolutionNameShowFlag, false)  \
    F(bool, FrameRateShowFlag, false)       \
    F(bool, BitRateShowFlag, false)

class SpecialCustom : public DomainRecord<336> {
public:
    QF_RECORD_FIELDS(SpecialCustom, QF_SPECIALCUSTOM_FIELDS)
};
