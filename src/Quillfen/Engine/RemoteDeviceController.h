#pragma once
// The controllers of one device session, built by the engine's login and lent to the item
// handlers: the camera and image-sensor controllers for cameras (DeviceKind::kCamera and
// kOtherCamera), the recorder controller for recorders (DeviceKind::kRecorder). Controllers that do not apply stay empty.
// Releasing the holder releases the sensor, the recorder and the camera controller, in that
// order; it neither logs out nor unregisters the session.

#include "NewSDK/SDK_IPCDeviceController.h"
#include "NewSDK/SDK_NVRDeviceController.h"
#include "NewSDK/SensorController.h"
#include "Technic/SafePointer.h"

#include <cstdint>
#include <string>
#include <vector>

class ChannelAccessParam;
class LiveVideoLayout;

class RemoteDeviceController {
public:
    // The controllers of the logged-in session `handle` for a device of `deviceType`, put into a
    // new holder in `out`: QuickConfigResult::kOk; kNotSupported for a type that is neither a
    // camera nor a recorder (the holder stays empty); kLoginFailed when a controller does not
    // take the session (the holder keeps the controllers made before it). The engine's login
    // and the item tests both build their holders here.
    static int connect(int deviceType, int handle, SafePointer<RemoteDeviceController>& out);

    // The recorder's writes of its channel access list and of its shared live-view layouts:
    // the recorder controller's answer; without it kNotSupported on a camera, else
    // kNoController (QuickConfigResult), and nothing is sent.
    int setChannelAccessParams(const std::vector<ChannelAccessParam>& channels);
    int setLiveVideoLayouts(const std::vector<LiveVideoLayout>& layouts);

    SafePointer<SDK_IPCDeviceController> ipcController;
    SafePointer<SDK_NVRDeviceController> nvrController;
    SafePointer<RemoteSensorController> sensorController;

    // The device as a plain controller: the recorder's, else the camera's; empty without either.
    SafePointer<SDK_DeviceController> recorderElseCamera() const;

    // The image sensor's scheme parameters (19009) and current scheme (19025), through the
    // sensor controller: its result, else kNoController for a camera without one and
    // kNotSupported for any other device.
    int setSensorSchemeParams(const std::string& text);
    int setCurrentSensorScheme(int32_t scheme);

private:
    int withoutSensor() const;
};
