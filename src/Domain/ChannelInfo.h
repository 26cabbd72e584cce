/*
 * Defines a five-field record, DomainRecord number 67, whose macro list gives each field's type,
 * name and default in one place.
 */
#pragma once
// One channel of a device.

#include "Domain/DomainRecord.h"

#define QF_CHANNELINFO_FIELDS(F)      \
    F(int32_t, LocalChannelID, 0)     \
    F(int32_t, State, 0)              \
    F(std::string, ChannelName, "")   \
    F(std::string, DeviceID, "")      \
    F(int32_t, DeviceType, 0)

class ChannelInfo : public DomainRecord<67> {
public:
    QF_RECORD_FIELDS(ChannelInfo, QF_CHANNELINFO_FIELDS)
};
