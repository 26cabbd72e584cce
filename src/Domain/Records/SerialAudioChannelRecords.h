/*
 * Defines each record in two steps: a macro lists the type, name and start value of its fields,
 * and the class beneath expands that list through QF_RECORD_FIELDS. The list has to come first,
 * and a new field is added there and not in the class.
 */
#pragma once
// A device's RS232 port and the external interface on its RS485 port, the loudhailer and
// tone arm outputs of a camera, and how a recorder channel reaches its remote camera.
// The RS485 port record RS485Device is in RS485Device.h.

#include "Domain/DomainRecord.h"
#include "Domain/Records/RS485Device.h"

#include <cstdint>
#include <string>

#define QF_RS232PARAM_FIELDS(F) \
    F(int32_t, ComId, 0)        \
    F(int32_t, Function, 0)     \
    F(int32_t, BaudRate, 0)     \
    F(int32_t, DataBits, 0)     \
    F(int32_t, StopBits, 0)     \
    F(int32_t, Parity, 0)

class RS232Param : public DomainRecord<297> {
public:
    QF_RECORD_FIELDS(RS232Param, QF_RS232PARAM_FIELDS)
};

// RS485Device is first the type and then the field name; the empty third argument keeps its comma.
#define QF_EXTERNINTERFACE_FIELDS(F) \
    F(int32_t, InterfaceType, 0)     \
    F(RS485Device, RS485Device, )

class ExternInterface : public DomainRecord<131> {
public:
    QF_RECORD_FIELDS(ExternInterface, QF_EXTERNINTERFACE_FIELDS)
};

#define QF_LOUDHAILERPARAM_FIELDS(F)      \
    F(int32_t, ChannelId, 0)              \
    F(bool, LoudhailerEnableFlag, false)  \
    F(int32_t, LoudhailerType, 0)         \
    F(int32_t, Volume, 0)

class LoudhailerParam : public DomainRecord<173> {
public:
    QF_RECORD_FIELDS(LoudhailerParam, QF_LOUDHAILERPARAM_FIELDS)
};

// Has the shape of the loudhailer list, but the switch and type fields carry another prefix, so
// the lists cannot be exchanged.
#define QF_TONEARMPARAM_FIELDS(F)      \
    F(int32_t, ChannelId, 0)           \
    F(bool, ToneArmEnableFlag, false)  \
    F(int32_t, ToneArmType, 0)         \
    F(int32_t, Volume, 0)

class ToneArmParam : public DomainRecord<356> {
public:
    QF_RECORD_FIELDS(ToneArmParam, QF_TONEARMPARAM_FIELDS)
};

// ChannelId and RemoteChannelId are separate numbers, and both start at 0. Port is unsigned
// 16-bit, from 0 to 65535.
#define QF_CHANNELACCESSPARAM_FIELDS(F)  \
    F(int32_t, ChannelId, 0)             \
    F(std::string, LocalChannelName, "") \
    F(std::string, HostIp, "")           \
    F(uint16_t, Port, 0)                 \
    F(int32_t, RemoteChannelId, 0)       \
    F(int32_t, Protocol, 0)              \
    F(std::string, UserId, "")           \
    F(std::string, Passwd, "")           \
    F(std::string, DeviceId, "")         \
    F(int32_t, DeviceType, 0)            \
    F(std::string, MACAddress, "")

class ChannelAccessParam : public DomainRecord<5005> {
public:
    QF_RECORD_FIELDS(ChannelAccessParam, QF_CHANNELACCESSPARAM_FIELDS)
};
