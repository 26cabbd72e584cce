#pragma once
// A query for alarm history, and the number of one alarm output.

#include "Domain/DomainRecord.h"
#include "Domain/Records/TimeStruct.h"

#include <cstdint>
#include <string>

#define QF_ALARMINFOEXQUERYPARAM_FIELDS(F) \
    F(std::string, DeviceId, "")           \
    F(std::string, DeviceIP, "")           \
    F(int32_t, SourceId, 0)                \
    F(int32_t, SelectMode, 0)              \
    F(std::string, SourceName, "")         \
    F(int32_t, MajorType, 0)               \
    F(int32_t, MinorType, 0)               \
    F(int32_t, AlarmBeginTime, 0)          \
    F(TimeStruct, AlarmBeginTimeStruct, )  \
    F(int32_t, AlarmEndTime, 0)            \
    F(TimeStruct, AlarmEndTimeStruct, )

class AlarmInfoExQueryParam : public DomainRecord<9> {
public:
    QF_RECORD_FIELDS(AlarmInfoExQueryParam, QF_ALARMINFOEXQUERYPARAM_FIELDS)
};

// Written under "AlarmOutId" with the attribute "Id"; that element name decodes to
// the command body EtAlarmOutId, so this record is only ever written.
#define QF_ALARMOUTID_FIELDS(F) \
    F(int32_t, Id, 0)

class AlarmOutId : public DomainRecord<5079> {
public:
    QF_RECORD_FIELDS(AlarmOutId, QF_ALARMOUTID_FIELDS)
};
