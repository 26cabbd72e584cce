#pragma once
// Alarm service, detection and blind-area records: one privacy-mask area of a channel.

#include "Domain/DomainRecord.h"
#include "Domain/Records/RoiAreaColourRecords.h"

#include <cstdint>
#include <string>

#define QF_BLINDAREAPARAM_FIELDS(F) \
    F(int32_t, ChannelId, 0)        \
    F(int32_t, AreaId, 0)           \
    F(bool, EnableFlag, false)      \
    F(ColorParam, Color, )          \
    F(AreaParam, AreaParam, )       \
    F(std::string, AreaName, "")    \
    F(int32_t, MirrorValue, 0)      \
    F(int32_t, Type, 0)

class BlindAreaParam : public DomainRecord<53> {
public:
    QF_RECORD_FIELDS(BlindAreaParam, QF_BLINDAREAPARAM_FIELDS)
};
