#pragma once
// Weekly schedules. The schedule entry ScheduleTime is in RecordParams.h.

#include "Domain/DomainRecord.h"
#include "Domain/Records/RecordParams.h"

#include <vector>

// The entries in the order stored; nothing sorts or merges them.
#define QF_SCHEDULETIMEPARAM_FIELDS(F) \
    F(std::vector<ScheduleTime>, ScheduleTimeList, )

class ScheduleTimeParam : public DomainRecord<309> {
public:
    QF_RECORD_FIELDS(ScheduleTimeParam, QF_SCHEDULETIMEPARAM_FIELDS)
};
