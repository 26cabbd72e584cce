/*
 * Picks the controller that an item talks to, one method per rule. Each method tests the holder
 * first and then the controllers inside it, and sets out only when it answers kOk, so a caller may
 * use out after a zero result alone. Nothing is asked of the device here: the choice rests on
 * which pointers are set at the moment of the call.
 */
#include "Quillfen/QuickConfig/QuickConfigHandler.h"

QuickConfigHandler::~QuickConfigHandler() {}

namespace {

// The first of two controllers that is present, as a plain device controller.
template <class First, class Second>
int chooseFirstPresent(const SafePointer<First>& first, const SafePointer<Second>& second,
                       SafePointer<SDK_DeviceController>& out)
{
    if (first)
        out = SafePointer<SDK_DeviceController>(first);
    else if (second)
        out = SafePointer<SDK_DeviceController>(second);
    else
        return QuickConfigResult::kNoController;
    return QuickConfigResult::kOk;
}

} // namespace

int QuickConfigHandler::chooseRecorderElseCamera(SafePointer<SDK_DeviceController>& out) const
{
    if (!m_controller)
        return QuickConfigResult::kNoController;
    // The order of the two arguments is the whole rule: with both controllers present the recorder
    // is taken.
    return chooseFirstPresent(m_controller->nvrController, m_controller->ipcController, out);
}

int QuickConfigHandler::chooseCameraElseRecorder(SafePointer<SDK_DeviceController>& out) const
{
    if (!m_controller)
        return QuickConfigResult::kNoController;
    return chooseFirstPresent(m_controller->ipcController, m_controller->nvrController, out);
}

int QuickConfigHandler::chooseCameraOnly(SafePointer<SDK_IPCDeviceController>& out) const
{
    if (!m_controller)
        return QuickConfigResult::kNoController;
    const RemoteDeviceController& device = *m_controller;
    if (device.ipcController) {
        out = device.ipcController;
        return QuickConfigResult::kOk;
    }
    return device.nvrController ? QuickConfigResult::kNotSupported : QuickConfigResult::kNoController;
}

int QuickConfigHandler::chooseRecorderOnly(SafePointer<SDK_NVRDeviceController>& out) const
{
    if (!m_controller)
        return QuickConfigResult::kNoController;
    const RemoteDeviceController& device = *m_controller;
    if (device.nvrController) {
        out = device.nvrController;
        return QuickConfigResult::kOk;
    }
    return device.ipcController ? QuickConfigResult::kNotSupported : QuickConfigResult::kNoController;
}

int QuickConfigHandler::chooseSensor(SafePointer<RemoteSensorController>& out) const
{
    if (!m_controller)
        return QuickConfigResult::kNoController;
    const RemoteDeviceController& device = *m_controller;
    if (device.sensorController) {
        out = device.sensorController;
        return QuickConfigResult::kOk;
    }
    // The codes stand the other way round from chooseCameraOnly: a camera without a sensor
    // controller gives kNoController, while a recorder, or a holder with no controllers in it,
    // gives kNotSupported.
    return device.ipcController ? QuickConfigResult::kNoController : QuickConfigResult::kNotSupported;
}
