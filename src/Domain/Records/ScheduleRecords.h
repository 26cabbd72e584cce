#pragma once
// Weekly schedules and plain time spans. The schedule entry ScheduleTime is in
// RecordParams.h, beside the recording policy that lists it.

#include "Domain/DomainRecord.h"
#include "Domain/Records/RecordParams.h"

#include <cstdint>
#include <vector>

// The entries in the order stored; nothing sorts or merges them.
#define QF_SCHEDULETIMEPARAM_FIELDS(F) \
    F(std::vector<ScheduleTime>, ScheduleTimeList, )

class ScheduleTimeParam : public DomainRecord<309> {
public:
    QF_RECORD_FIELDS(ScheduleTimeParam, QF_SCHEDULETIMEPARAM_FIELDS)
};

// A time span without a day; the unit is the device's.
#define QF_SCHEDULETIMESEGMENT_FIELDS(F) \
    F(int32_t, BeginTime, 0)             \
    F(int32_t, EndTime, 0)

class ScheduleTimeSegment : public DomainRecord<310> {
public:
    QF_RECORD_FIELDS(ScheduleTimeSegment, QF_SCHEDULETIMESEGMENT_FIELDS)
};
