#pragma once

#include "Domain/DeviceBaseInfo.h"
#include "Domain/InetAddr.h"

// The address at which a found device is reached: its address text, port and IP version.
inline InetAddr deviceAddressOf(const DeviceBaseInfo& device)
{
    InetAddr address;
    address.setIP(device.getDeviceIP());
    address.setPORT(device.getDevicePort());
    address.setIPProtoVer(device.getIPProtoVer());
    return address;
}
