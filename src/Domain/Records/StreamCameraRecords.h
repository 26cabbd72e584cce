#pragma once
// A camera channel's encoded streams and the camera itself: one audio and video stream,
// the SVC streams derived from a stream (per camera channel and per recorder channel),
// the stream selector of stream requests, the camera of a channel, a camera's identity,
// the video standard with its frequencies, and the capture settings of a video input.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_AVSTREAMPARAM_FIELDS(F)    \
    F(int32_t, ChannelId, 0)          \
    F(int32_t, StreamId, 0)           \
    F(std::string, StreamName, "")    \
    F(int32_t, VideoHeight, 0)        \
    F(int32_t, VideoWidth, 0)         \
    F(int32_t, FrameRate, 0)          \
    F(int32_t, BitRateType, 0)        \
    F(int32_t, BitRate, 0)            \
    F(int32_t, Quality, 0)            \
    F(int32_t, IFrameInterval, 0)     \
    F(int32_t, IFrameIntervalUnit, 0) \
    F(int32_t, VideoEncoderType, 0)   \
    F(int32_t, VideoEncodeLevel, 0)   \
    F(int32_t, AudioEncoderType, 0)

class AVStreamParam : public DomainRecord<46> {
public:
    QF_RECORD_FIELDS(AVStreamParam, QF_AVSTREAMPARAM_FIELDS)
};

#define QF_SVCSTREAMPARAM_FIELDS(F)   \
    F(int32_t, SourceStreamID, 0)     \
    F(int32_t, SVCStreamID, 0)        \
    F(int32_t, FrameSkipInterval, 0)  \
    F(std::string, SVCStreamName, "")

class SVCStreamParam : public DomainRecord<346> {
public:
    QF_RECORD_FIELDS(SVCStreamParam, QF_SVCSTREAMPARAM_FIELDS)
};

#define QF_CAMERASVCSTREAMPARAM_FIELDS(F)                \
    F(std::vector<SVCStreamParam>, SVCStreamParamList, ) \
    F(int32_t, ChannelID, 0)

class CameraSVCStreamParam : public DomainRecord<420> {
public:
    QF_RECORD_FIELDS(CameraSVCStreamParam, QF_CAMERASVCSTREAMPARAM_FIELDS)
};

#define QF_CHANNELSTREAMPARAM_FIELDS(F)                  \
    F(int32_t, ChannelID, 0)                             \
    F(std::vector<AVStreamParam>, AVStreamParamVec, )    \
    F(std::vector<SVCStreamParam>, SVCStreamParamVec, )

class ChannelStreamParam : public DomainRecord<5007> {
public:
    QF_RECORD_FIELDS(ChannelStreamParam, QF_CHANNELSTREAMPARAM_FIELDS)
};

// Id -1 selects every stream.
#define QF_STREAMID_FIELDS(F) \
    F(int32_t, Id, 0)

class StreamId : public DomainRecord<5084> {
public:
    QF_RECORD_FIELDS(StreamId, QF_STREAMID_FIELDS)
};

#define QF_CAMERADEVICE_FIELDS(F)    \
    F(int32_t, ChannelId, 0)         \
    F(std::string, CameraName, "")   \
    F(std::string, CameraModel, "")

class CameraDevice : public DomainRecord<59> {
public:
    QF_RECORD_FIELDS(CameraDevice, QF_CAMERADEVICE_FIELDS)
};

#define QF_CAMERAINFO_FIELDS(F)  \
    F(std::string, DeviceId, "") \
    F(int32_t, CameraId, 0)

class CameraInfo : public DomainRecord<63> {
public:
    QF_RECORD_FIELDS(CameraInfo, QF_CAMERAINFO_FIELDS)
};

// VideoFrequencyList holds plain numbers.
#define QF_VIDEOSYSTEM_FIELDS(F)          \
    F(int32_t, VideoSystemId, 0)          \
    F(std::string, VideoSystemName, "")   \
    F(std::vector<int32_t>, VideoFrequencyList, )

class VideoSystem : public DomainRecord<390> {
public:
    QF_RECORD_FIELDS(VideoSystem, QF_VIDEOSYSTEM_FIELDS)
};

#define QF_VIDEOSYSTEMPARAM_FIELDS(F) \
    F(int32_t, VideoSystemId, 0)      \
    F(int32_t, Frequency, 0)

class VideoSystemParam : public DomainRecord<1852> {
public:
    QF_RECORD_FIELDS(VideoSystemParam, QF_VIDEOSYSTEMPARAM_FIELDS)
};

// Exists only inside the user video parameters of a camera (no factory entry, no list record).
#define QF_VIDEOCAPTUREPARAM_FIELDS(F) \
    F(int32_t, CaptureId, 0)           \
    F(int32_t, ResolutionId, 0)        \
    F(int32_t, Interlace, 0)           \
    F(std::string, DeviceName, "")     \
    F(int32_t, VIPId, 0)               \
    F(int32_t, BufferNumber, 0)

class VideoCaptureParam : public DomainRecord<1969> {
public:
    QF_RECORD_FIELDS(VideoCaptureParam, QF_VIDEOCAPTUREPARAM_FIELDS)
};
