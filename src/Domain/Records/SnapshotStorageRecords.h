#pragma once
// The conditions that every device query shares (alarm, record, snapshot and log
// queries hold them first).

#include "Domain/DomainRecord.h"
#include "Domain/Records/TimeStruct.h"

#include <cstdint>
#include <string>

#define QF_QUERYINFO_FIELDS(F)          \
    F(int32_t, RecordMode, 0)           \
    F(std::string, DeviceId, "")        \
    F(int32_t, ChannelId, 0)            \
    F(int32_t, SelectMode, 0)           \
    F(TimeStruct, BeginTime, )          \
    F(TimeStruct, EndTime, )            \
    F(int32_t, MajorType, 0)            \
    F(int32_t, MinorType, 0)            \
    F(int32_t, Precision, 0)            \
    F(int32_t, RecordSegmentInterval, 0)

class QueryInfo : public DomainRecord<1111> {
public:
    QF_RECORD_FIELDS(QueryInfo, QF_QUERYINFO_FIELDS)
};
