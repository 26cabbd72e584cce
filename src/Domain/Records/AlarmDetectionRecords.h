#pragma once
// Alarm detection and event records.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>

// An extended alarm kind.
#define QF_ALARMEXTYPE_FIELDS(F)        \
    F(int32_t, MajorType, 0)            \
    F(int32_t, MinorType, 0)            \
    F(std::string, AlarmExTypeName, "")

class AlarmExType : public DomainRecord<4> {
public:
    QF_RECORD_FIELDS(AlarmExType, QF_ALARMEXTYPE_FIELDS)
};
