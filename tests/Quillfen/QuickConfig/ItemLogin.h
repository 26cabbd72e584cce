#pragma once
// The login the engine does for an item handler under test: a session with the emulated device on
// loopback, and the controller holder built on it for the device's kind.

#include "emulator/DeviceEmulator.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Quillfen/Engine/RemoteDeviceController.h"

#include <gtest/gtest.h>

namespace item_login {

// Logs in to the device as "admin"; the session's handle goes to `handle`.
inline SafePointer<RemoteDeviceController> login(const emu::DeviceEmulator& device, int type, bool withSensor,
                                                 int& handle)
{
    DeviceInfoEx info;
    InetAddr address;
    address.setIP("127.0.0.1");
    address.setPORT(device.port());
    address.setIPProtoVer(1);
    info.setDeviceAddr(address);
    info.setUserID("admin");
    info.setPassword("admin");
    EXPECT_EQ(createDeviceSession(info, 3000, handle), 0);
    SafePointer<RemoteDeviceController> holder(new RemoteDeviceController());
    if (type == 5) {
        holder->nvrController = SafePointer<SDK_NVRDeviceController>(new SDK_NVRDeviceController());
        EXPECT_TRUE(holder->nvrController->setSession(handle));
    } else {
        holder->ipcController = SafePointer<SDK_IPCDeviceController>(new SDK_IPCDeviceController());
        EXPECT_TRUE(holder->ipcController->setSession(handle));
        if (withSensor) {
            holder->sensorController = SafePointer<RemoteSensorController>(new RemoteSensorController());
            EXPECT_TRUE(holder->sensorController->setSession(handle));
        }
    }
    return holder;
}

} // namespace item_login
