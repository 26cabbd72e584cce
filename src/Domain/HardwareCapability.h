/*
 * Holds a device's hardware features as plain numbers and flags, built from one field table.
 * Nothing here derives one field from another, so a count and a related flag are set separately.
 */
#pragma once
// What a device's hardware offers: counts and yes-or-no features.

#include "Domain/DomainRecord.h"

// A new record has every number at 0 and every flag false, so an unfilled one looks the same as
// hardware that offers nothing. The numbers are signed and their setters check no range.
#define QF_HARDWARECAPABILITY_FIELDS(F)   \
    F(int32_t, ChannelNum, 0)             \
    F(int32_t, AudioInNum, 0)             \
    F(int32_t, SoundChannelType, 0)       \
    F(int32_t, AudioOutNum, 0)            \
    F(int32_t, AlarmInNum, 0)             \
    F(int32_t, AlarmOutNum, 0)            \
    F(int32_t, RS485Num, 0)               \
    F(int32_t, RS232Num, 0)               \
    F(int32_t, WireNetworkNum, 0)         \
    F(int32_t, USBNum, 0)                 \
    F(int32_t, SDNum, 0)                  \
    F(int32_t, HardDiskNum, 0)            \
    F(bool, WiFiEnable, false)            \
    F(bool, POEEnable, false)             \
    F(bool, IREnable, false)              \
    F(bool, PIREnable, false)             \
    F(bool, BNCEnable, false)             \
    F(bool, InternalPTZEnable, false)

class HardwareCapability : public DomainRecord<5052> {
public:
    QF_RECORD_FIELDS(HardwareCapability, QF_HARDWARECAPABILITY_FIELDS)
};
