#pragma once
// A calendar date and time of day with its zone, embedded by many records.

#include "Domain/DomainRecord.h"

#include <cstdint>

#define QF_TIMESTRUCT_FIELDS(F)        \
    F(int32_t, TimeZone, 0)            \
    F(uint16_t, DaylightSavingTime, 0) \
    F(uint16_t, Year, 0)               \
    F(uint16_t, Month, 0)              \
    F(uint16_t, Day, 0)                \
    F(uint16_t, DayOfWeek, 0)          \
    F(uint16_t, Hour, 0)               \
    F(uint16_t, Minute, 0)             \
    F(uint16_t, Second, 0)             \
    F(int32_t, Milliseconds, 0)

class TimeStruct : public DomainRecord<352> {
public:
    QF_RECORD_FIELDS(TimeStruct, QF_TIMESTRUCT_FIELDS)
};
