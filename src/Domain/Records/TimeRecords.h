#pragma once
// A timed-reboot plan with its reboot times, and a device's date and time settings
// with their daylight-saving period.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// Four plain numbers that the device interprets.
#define QF_REBOOTTIME_FIELDS(F) \
    F(int32_t, Month, 0)        \
    F(int32_t, Day, 0)          \
    F(int32_t, Weekday, 0)      \
    F(int32_t, Second, 0)

class RebootTime : public DomainRecord<268> {
public:
    QF_RECORD_FIELDS(RebootTime, QF_REBOOTTIME_FIELDS)
};

#define QF_TIMEREBOOTPARAM_FIELDS(F)     \
    F(bool, TimeRebootEnableFlag, false) \
    F(std::vector<RebootTime>, RebootTimeList, )

class TimeRebootParam : public DomainRecord<351> {
public:
    QF_RECORD_FIELDS(TimeRebootParam, QF_TIMEREBOOTPARAM_FIELDS)
};

// The device's own key names: "DataFormat" for the date format and "DTSOpenFlag",
// an 8-bit number rather than a flag, for the daylight-saving switch. The start and
// end times of the period are texts here (TimeZoneParam holds them as numbers).
#define QF_DEVICEDATETIME_FIELDS(F) \
    F(std::string, DeviceId, "")    \
    F(int32_t, TimeZone, 0)         \
    F(int32_t, DataFormat, 0)       \
    F(int32_t, TimeFormat, 0)       \
    F(uint8_t, DTSOpenFlag, 0)      \
    F(int32_t, BeginXun, 0)         \
    F(int32_t, BeginMonth, 0)       \
    F(int32_t, BeginWeekly, 0)      \
    F(int32_t, BeginWeekDays, 0)    \
    F(std::string, BeginTime, "")   \
    F(int32_t, EndXun, 0)           \
    F(int32_t, EndMonth, 0)         \
    F(int32_t, EndWeekly, 0)        \
    F(int32_t, EndWeekDays, 0)      \
    F(std::string, EndTime, "")

class DeviceDateTime : public DomainRecord<102> {
public:
    QF_RECORD_FIELDS(DeviceDateTime, QF_DEVICEDATETIME_FIELDS)
};
