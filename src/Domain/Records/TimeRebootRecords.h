#pragma once
// A device's clock, its time zone with the daylight saving rule, the zones it offers,
// and the weekly restart plan of a recorder. The date-and-time value TimeStruct that
// many records embed is in TimeStruct.h.

#include "Domain/DomainRecord.h"
#include "Domain/Records/TimeStruct.h"

#include <cstdint>
#include <string>
#include <vector>

// Six 32-bit values, unlike the 16-bit fields of TimeStruct.
#define QF_DEVICETIME_FIELDS(F) \
    F(int32_t, Year, 0)         \
    F(int32_t, Month, 0)        \
    F(int32_t, Day, 0)          \
    F(int32_t, Hour, 0)         \
    F(int32_t, Minute, 0)       \
    F(int32_t, Second, 0)

class DeviceTime : public DomainRecord<818> {
public:
    QF_RECORD_FIELDS(DeviceTime, QF_DEVICETIME_FIELDS)
};

#define QF_TIMEZONEPARAM_FIELDS(F) \
    F(int32_t, TimeZone, 0)        \
    F(bool, DSTOpenFlag, false)    \
    F(int32_t, DSTOffset, 0)       \
    F(int32_t, BeginMonth, 0)      \
    F(int32_t, BeginWeekly, 0)     \
    F(int32_t, BeginWeekDays, 0)   \
    F(int32_t, BeginTime, 0)       \
    F(int32_t, EndMonth, 0)        \
    F(int32_t, EndWeekly, 0)       \
    F(int32_t, EndWeekDays, 0)     \
    F(int32_t, EndTime, 0)

class TimeZoneParam : public DomainRecord<354> {
public:
    QF_RECORD_FIELDS(TimeZoneParam, QF_TIMEZONEPARAM_FIELDS)
};

#define QF_TIMEZONETYPE_FIELDS(F)                \
    F(int32_t, TimeZoneID, 0)                    \
    F(std::string, TimeZoneName, "")             \
    F(std::string, STDTimeZoneAbbreviation, "")  \
    F(std::string, DSTTimeZoneAbbreviation, "")

class TimeZoneType : public DomainRecord<355> {
public:
    QF_RECORD_FIELDS(TimeZoneType, QF_TIMEZONETYPE_FIELDS)
};

#define QF_TIMEZONEABILITY_FIELDS(F) \
    F(std::vector<TimeZoneType>, TimeZoneTypeList, )

class TimeZoneAbility : public DomainRecord<353> {
public:
    QF_RECORD_FIELDS(TimeZoneAbility, QF_TIMEZONEABILITY_FIELDS)
};

// The restart times of one day of the week; exists only inside NVRTimeRebootParam (no
// factory entry, no list record). TimeList holds plain numbers.
#define QF_REBOOTWEEKTIME_FIELDS(F) \
    F(int32_t, Week, 0)             \
    F(std::vector<int32_t>, TimeList, )

class RebootWeekTime : public DomainRecord<5015> {
public:
    QF_RECORD_FIELDS(RebootWeekTime, QF_REBOOTWEEKTIME_FIELDS)
};

#define QF_NVRTIMEREBOOTPARAM_FIELDS(F) \
    F(bool, EnableTimeReboot, false)    \
    F(std::vector<RebootWeekTime>, WeekList, )

class NVRTimeRebootParam : public DomainRecord<5027> {
public:
    QF_RECORD_FIELDS(NVRTimeRebootParam, QF_NVRTIMEREBOOTPARAM_FIELDS)
};
