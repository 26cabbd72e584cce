/*
 * Adds the camera commands to the shared controller, using the same two forwarding helpers and the
 * session attached through the base class. Audio processing and video output go through
 * withChannel, while the tone-arm, loudhailer and region commands go through passThrough.
 */
#include "NewSDK/SDK_IPCDeviceController.h"

SDK_IPCDeviceController::SDK_IPCDeviceController() : SDK_DeviceController(kCameraKind) {}

int SDK_IPCDeviceController::getAudioProcessInfo(AudioProcessInfo& audio)
{
    return withChannel(&BaseController::getAudioProcessInfo, audio);
}

// Reaches the implementation as setAudioProcessInfo(-1, audio).
int SDK_IPCDeviceController::setAudioProcessInfo(const AudioProcessInfo& audio)
{
    return withChannel(&BaseController::setAudioProcessInfo, audio);
}

int SDK_IPCDeviceController::getVideoOutSwitch(EtVideoOutSwitchFlag& flag)
{
    return withChannel(&BaseController::getVideoOutSwitch, flag);
}

int SDK_IPCDeviceController::setVideoOutSwitch(const EtVideoOutSwitchFlag& flag)
{
    return withChannel(&BaseController::setVideoOutSwitch, flag);
}

// No channel is added from here on; the list is the implementation's only argument.
int SDK_IPCDeviceController::getToneArmParams(std::vector<ToneArmParam>& toneArms)
{
    return passThrough(&BaseController::getToneArmParams, toneArms);
}

int SDK_IPCDeviceController::setToneArmParams(const std::vector<ToneArmParam>& toneArms)
{
    return passThrough(&BaseController::setToneArmParams, toneArms);
}

int SDK_IPCDeviceController::getLoudhailerParams(std::vector<LoudhailerParam>& loudhailers)
{
    return passThrough(&BaseController::getLoudhailerParams, loudhailers);
}

int SDK_IPCDeviceController::setLoudhailerParams(const std::vector<LoudhailerParam>& loudhailers)
{
    return passThrough(&BaseController::setLoudhailerParams, loudhailers);
}

int SDK_IPCDeviceController::getROIInfoParams(std::vector<CameraROIInfoParam>& cameras)
{
    return passThrough(&BaseController::getROIInfoParams, cameras);
}

// Sets the regions of one stream, whereas the getter fills a list of cameras. Channel 1 with
// stream 0 goes on as (1, 0, regions); both numbers are int32_t, so a swap would compile.
int SDK_IPCDeviceController::setROIInfoParams(int32_t channel, int32_t streamId, const std::vector<ROIInfoParam>& regions)
{
    return passThrough(&BaseController::setROIInfoParams, channel, streamId, regions);
}
