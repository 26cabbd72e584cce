/*
 * Adds the recorder commands to the shared controller; all of them go through passThrough, so the
 * controller's own channel is not sent with any of them.
 */
#include "NewSDK/SDK_NVRDeviceController.h"

SDK_NVRDeviceController::SDK_NVRDeviceController() : SDK_DeviceController(kRecorderKind) {}

int SDK_NVRDeviceController::getLiveVideoLayouts(std::vector<LiveVideoLayout>& layouts)
{
    return passThrough(&BaseController::getLiveVideoLayouts, layouts);
}

int SDK_NVRDeviceController::setLiveVideoLayouts(const std::vector<LiveVideoLayout>& layouts)
{
    return passThrough(&BaseController::setLiveVideoLayouts, layouts);
}

int SDK_NVRDeviceController::getChannelAccessParams(std::vector<ChannelAccessParam>& channels)
{
    return passThrough(&BaseController::getChannelAccessParams, channels);
}

int SDK_NVRDeviceController::setChannelAccessParams(const std::vector<ChannelAccessParam>& channels)
{
    return passThrough(&BaseController::setChannelAccessParams, channels);
}

// Exchanges one record and no channel, unlike the base class's reboot, which passes -1. On
// kNoSession the caller's record stays untouched.
int SDK_NVRDeviceController::getNVRTimeRebootParam(NVRTimeRebootParam& reboot)
{
    return passThrough(&BaseController::getNVRTimeRebootParam, reboot);
}

int SDK_NVRDeviceController::setNVRTimeRebootParam(const NVRTimeRebootParam& reboot)
{
    return passThrough(&BaseController::setNVRTimeRebootParam, reboot);
}
