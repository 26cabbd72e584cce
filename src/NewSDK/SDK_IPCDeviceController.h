#pragma once
// The controller of an IP camera: the plain controller's operations and the audio processing,
// video output, tone-arm, loudhailer and region-of-interest commands.

#include "NewSDK/SDK_DeviceController.h"

class SDK_IPCDeviceController : public SDK_DeviceController {
public:
    SDK_IPCDeviceController();

    // Channel-adding operations
    int getAudioProcessInfo(AudioProcessInfo& audio);
    int setAudioProcessInfo(const AudioProcessInfo& audio);
    int getVideoOutSwitch(EtVideoOutSwitchFlag& flag);
    int setVideoOutSwitch(const EtVideoOutSwitchFlag& flag);

    // Pass-through operations
    int getToneArmParams(std::vector<ToneArmParam>& toneArms);
    int setToneArmParams(const std::vector<ToneArmParam>& toneArms);
    int getLoudhailerParams(std::vector<LoudhailerParam>& loudhailers);
    int setLoudhailerParams(const std::vector<LoudhailerParam>& loudhailers);
    int getROIInfoParams(std::vector<CameraROIInfoParam>& cameras);
    int setROIInfoParams(int32_t channel, int32_t streamId, const std::vector<ROIInfoParam>& regions);
};
