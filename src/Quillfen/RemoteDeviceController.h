#pragma once
// The controllers of one device session, built by the engine's login and lent to the item
// handlers: the camera and image-sensor controllers for cameras (device types 1 and 4), the
// recorder controller for recorders (type 5). Controllers that do not apply stay empty.
// Releasing the holder releases the sensor, the recorder and the camera controller, in that
// order; it neither logs out nor unregisters the session.

#include "NewSDK/SDK_IPCDeviceController.h"
#include "NewSDK/SDK_NVRDeviceController.h"
#include "NewSDK/SensorController.h"
#include "Technic/SafePointer.h"

class RemoteDeviceController {
public:
    SafePointer<SDK_IPCDeviceController> ipcController;
    SafePointer<SDK_NVRDeviceController> nvrController;
    SafePointer<RemoteSensorController> sensorController;
};
