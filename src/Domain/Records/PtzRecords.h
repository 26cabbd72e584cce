#pragma once
// PTZ records: the PTZ head of a channel with its serial line, and the PTZ heads that
// the hardware description lists behind a virtual serial port, a fisheye camera or a
// PTZ control device.

#include "Domain/DomainRecord.h"

#include <cstdint>

#define QF_PTZPARAM_FIELDS(F)      \
    F(bool, PTZEnableFlag, false)  \
    F(int32_t, ChannelId, 0)       \
    F(int32_t, PTZDeviceId, 0)     \
    F(int32_t, PTZProtocol, 0)     \
    F(int32_t, ComId, 0)           \
    F(int32_t, BaudRate, 0)        \
    F(int32_t, DataBits, 0)        \
    F(int32_t, StopBits, 0)        \
    F(int32_t, Parity, 0)

class PTZParam : public DomainRecord<245> {
public:
    QF_RECORD_FIELDS(PTZParam, QF_PTZPARAM_FIELDS)
};

// The three item records below exist only as list items of the hardware description's
// PTZ records: no factory entry, no list record.

#define QF_VIRTUALPTZPARAMITEM_FIELDS(F) \
    F(bool, PTZEnableFlag, false)        \
    F(int32_t, CameraId, 0)              \
    F(int32_t, PTZDeviceId, 0)           \
    F(int32_t, PTZProtocol, 0)           \
    F(int32_t, VirtualUARTId, 0)

class VirtualPTZParamItem : public DomainRecord<1806> {
public:
    QF_RECORD_FIELDS(VirtualPTZParamItem, QF_VIRTUALPTZPARAMITEM_FIELDS)
};

#define QF_FISHEYEPTZPARAMITEM_FIELDS(F) \
    F(bool, PTZEnableFlag, false)        \
    F(int32_t, CameraId, 0)              \
    F(int32_t, PTZDeviceId, 0)

class FisheyePTZParamItem : public DomainRecord<4511> {
public:
    QF_RECORD_FIELDS(FisheyePTZParamItem, QF_FISHEYEPTZPARAMITEM_FIELDS)
};

#define QF_PTZCONTROLDEVICEPARAMITEM_FIELDS(F) \
    F(bool, PTZEnableFlag, false)              \
    F(int32_t, CameraId, 0)                    \
    F(int32_t, PTZDeviceId, 0)                 \
    F(int32_t, PTZProtocol, 0)                 \
    F(int32_t, PTZControlId, 0)

class PTZControlDeviceParamItem : public DomainRecord<1809> {
public:
    QF_RECORD_FIELDS(PTZControlDeviceParamItem, QF_PTZCONTROLDEVICEPARAMITEM_FIELDS)
};
