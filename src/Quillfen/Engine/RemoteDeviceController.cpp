/*
 * Fills a holder with the controllers that a device type calls for, then routes each call to the
 * controller that is there. connect decides once what is filled; the later calls see no device
 * type and infer it from which pointers are set, so an empty pointer carries meaning and picks the
 * error code.
 */
#include "Quillfen/Engine/RemoteDeviceController.h"

#include "Domain/DeviceBaseInfo.h"
#include "Quillfen/QuickConfig/QuickConfigResult.h"

using QuickConfigResult::kLoginFailed;
using QuickConfigResult::kNoController;
using QuickConfigResult::kNotSupported;
using QuickConfigResult::kOk;

int RemoteDeviceController::connect(int deviceType, int handle, SafePointer<RemoteDeviceController>& out)
{
    // Replaced before the type is looked at, so the caller gets a new, perhaps empty holder on
    // failure too.
    out = SafePointer<RemoteDeviceController>(new RemoteDeviceController());
    switch (deviceType) {
    case DeviceKind::kCamera:
    case DeviceKind::kOtherCamera: {
        SafePointer<SDK_IPCDeviceController> camera(new SDK_IPCDeviceController());
        if (!camera->setSession(handle))
            return kLoginFailed;
        SafePointer<RemoteSensorController> sensor(new RemoteSensorController());
        if (!sensor->setSession(handle))
            return kLoginFailed;
        // Stored only once both took the session: a sensor controller that refuses it leaves the
        // holder without the camera controller as well.
        out->ipcController = camera;
        out->sensorController = sensor;
        return kOk;
    }
    case DeviceKind::kRecorder: {
        SafePointer<SDK_NVRDeviceController> recorder(new SDK_NVRDeviceController());
        if (!recorder->setSession(handle))
            return kLoginFailed;
        out->nvrController = recorder;
        return kOk;
    }
    default:
        return kNotSupported;
    }
}

SafePointer<SDK_DeviceController> RemoteDeviceController::recorderElseCamera() const
{
    if (nvrController)
        return SafePointer<SDK_DeviceController>(nvrController);
    if (ipcController)
        return SafePointer<SDK_DeviceController>(ipcController);
    return SafePointer<SDK_DeviceController>();
}

int RemoteDeviceController::setChannelAccessParams(const std::vector<ChannelAccessParam>& channels)
{
    if (nvrController)
        return nvrController->setChannelAccessParams(channels);
    // A set camera pointer means the wrong kind of device; neither pointer means an empty holder,
    // as after a failed connect.
    return ipcController ? kNotSupported : kNoController;
}

int RemoteDeviceController::setLiveVideoLayouts(const std::vector<LiveVideoLayout>& layouts)
{
    if (nvrController)
        return nvrController->setLiveVideoLayouts(layouts);
    return ipcController ? kNotSupported : kNoController;
}

int RemoteDeviceController::setSensorSchemeParams(const std::string& text)
{
    if (!sensorController)
        return withoutSensor();
    return sensorController->setSchemeParameters(text);
}

int RemoteDeviceController::setCurrentSensorScheme(int32_t scheme)
{
    if (!sensorController)
        return withoutSensor();
    return sensorController->setCurrentScheme(scheme);
}

int RemoteDeviceController::withoutSensor() const
{
    // The reverse of the recorder calls: a camera lacking its sensor controller gets
    // kNoController, a recorder or an empty holder kNotSupported.
    return ipcController ? kNoController : kNotSupported;
}
