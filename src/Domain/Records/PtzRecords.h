#pragma once
// How a device drives its pan-tilt-zoom heads: the head and serial line of each channel,
// the PTZ keyboard, the PTZ timer with its daily segments, and the PTZ items of the
// hardware description. The codes of protocols, parity, timer modes and PTZ kinds are the
// device's own and pass through unchanged.

#include "Domain/DomainRecord.h"
#include "Domain/Records/SerialAudioChannelRecords.h"
#include "Domain/Records/TimeStruct.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_PTZPARAM_FIELDS(F)       \
    F(bool, PTZEnableFlag, false)   \
    F(int32_t, ChannelId, 0)        \
    F(int32_t, PTZDeviceId, 0)      \
    F(int32_t, PTZProtocol, 0)      \
    F(int32_t, ComId, 0)            \
    F(int32_t, BaudRate, 0)         \
    F(int32_t, DataBits, 0)         \
    F(int32_t, StopBits, 0)         \
    F(int32_t, Parity, 0)

class PTZParam : public DomainRecord<245> {
public:
    QF_RECORD_FIELDS(PTZParam, QF_PTZPARAM_FIELDS)
};

// The payload of the configuration item "PTZ".
#define QF_PTZPARAMEX_FIELDS(F)                 \
    F(std::vector<PTZParam>, PTZParamList, )    \
    F(int32_t, InternalPTZId, 0)                \
    F(int32_t, PTZType, 0)

class PTZParamEx : public DomainRecord<246> {
public:
    QF_RECORD_FIELDS(PTZParamEx, QF_PTZPARAMEX_FIELDS)
};

// The payload of the configuration item "PTZKeyboard".
#define QF_PTZKEYBOARDPARAM_FIELDS(F) \
    F(bool, EnableFlag, false)        \
    F(ExternInterface, ExternInterface, )

class PTZKeyboardParam : public DomainRecord<241> {
public:
    QF_RECORD_FIELDS(PTZKeyboardParam, QF_PTZKEYBOARDPARAM_FIELDS)
};

#define QF_PTZTIMERTIMESEGMENT_FIELDS(F) \
    F(int32_t, BeginTime, 0)             \
    F(int32_t, EndTime, 0)               \
    F(std::string, PTZOperation, "")

class PTZTimerTimeSegment : public DomainRecord<257> {
public:
    QF_RECORD_FIELDS(PTZTimerTimeSegment, QF_PTZTIMERTIMESEGMENT_FIELDS)
};

#define QF_PTZTIMER_FIELDS(F)     \
    F(bool, EnableFlag, false)    \
    F(int32_t, ChannelId, 0)      \
    F(int32_t, TimerMode, 0)      \
    F(TimeStruct, TimerDate, )    \
    F(std::vector<PTZTimerTimeSegment>, TimeSegmentList, )

class PTZTimer : public DomainRecord<256> {
public:
    QF_RECORD_FIELDS(PTZTimer, QF_PTZTIMER_FIELDS)
};

// The three items below are list elements of the hardware description only: the
// factories do not make them and they have no list record.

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
