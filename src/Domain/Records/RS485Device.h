#pragma once
// One RS-485 port and the settings of the device on it.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>

#define QF_RS485DEVICE_FIELDS(F) \
    F(int32_t, ComId, 0)         \
    F(std::string, ComName, "")  \
    F(int32_t, BaudRate, 0)      \
    F(int32_t, DataBits, 0)      \
    F(int32_t, StopBits, 0)      \
    F(int32_t, Parity, 0)        \
    F(int32_t, FlowControl, 0)

class RS485Device : public DomainRecord<298> {
public:
    QF_RECORD_FIELDS(RS485Device, QF_RS485DEVICE_FIELDS)
};
