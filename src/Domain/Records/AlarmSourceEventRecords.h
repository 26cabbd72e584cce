#pragma once
// What raises an alarm on a device: the common part of every alarm source.

#include "Domain/DomainRecord.h"
#include "Domain/Records/ScheduleRecords.h"

#include <cstdint>
#include <string>

// SourceType: 1 alarm input, 2 motion detection, 3 disk, 5 network (set by the
// subclasses' constructors); the record itself leaves it at 0.
#define QF_ALARMSOURCEPARAM_FIELDS(F)     \
    F(int32_t, SourceType, 0)             \
    F(int32_t, SourceID, 0)               \
    F(std::string, SourceName, "")        \
    F(bool, EnableFlag, false)            \
    F(ScheduleTimeParam, AlarmTime, )     \
    F(int32_t, AlarmInterval, 0)

class AlarmSourceParam : public DomainRecord<5054> {
public:
    QF_RECORD_FIELDS(AlarmSourceParam, QF_ALARMSOURCEPARAM_FIELDS)
};
