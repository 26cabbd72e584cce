#pragma once
// The controller of a network video recorder: the plain controller's operations and the live
// video layout, channel access and timed reboot commands.

#include "NewSDK/SDK_DeviceController.h"

class SDK_NVRDeviceController : public SDK_DeviceController {
public:
    SDK_NVRDeviceController();

    // Pass-through operations
    int getLiveVideoLayouts(std::vector<LiveVideoLayout>& layouts);
    int setLiveVideoLayouts(const std::vector<LiveVideoLayout>& layouts);
    int getChannelAccessParams(std::vector<ChannelAccessParam>& channels);
    int setChannelAccessParams(const std::vector<ChannelAccessParam>& channels);
    int getNVRTimeRebootParam(NVRTimeRebootParam& reboot);
    int setNVRTimeRebootParam(const NVRTimeRebootParam& reboot);
};
