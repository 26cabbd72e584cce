#pragma once
// The record from which a session with one device is opened.

#include "Domain/InetAddr.h"

#define QF_DEVICEINFOEX_FIELDS(F)                \
    F(InetAddr, DeviceAddr, )                    \
    F(std::string, UserID, "")                   \
    F(std::string, Password, "")                 \
    F(std::string, DeviceID, "")                 \
    F(std::string, DeviceName, "")               \
    F(int32_t, DeviceType, 0)                    \
    F(bool, RouterMappingEnableFlag, false)      \
    F(std::string, RouterAddr, "")               \
    F(uint16_t, RouterMappingControlPort, 0)     \
    F(uint16_t, RouterMappingTCPAVPort, 0)       \
    F(uint16_t, RouterMappingRTSPPort, 0)        \
    F(uint16_t, RouterMappingRTPPort, 0)         \
    F(uint16_t, RouterMappingRTCPPort, 0)

class DeviceInfoEx : public DomainRecord<106> {
public:
    QF_RECORD_FIELDS(DeviceInfoEx, QF_DEVICEINFOEX_FIELDS)

    // The address at which a session is opened: the router's address and control
    // port when router mapping is on, else the device's address and port; the IP
    // version is always DeviceAddr's. A text that does not resolve leaves "IP" empty.
    InetAddr getConnectAddr() const;
};
