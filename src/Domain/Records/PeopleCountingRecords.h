#pragma once
// People counting: targets crossing counting lines are counted in and out (rule code 20),
// and the stored counts are read back with a query.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AnalysisEventRecords.h"
#include "Domain/Records/AnalysisGeometryRecords.h"

#include <cstdint>
#include <vector>

// Unlike the other ability records, written as flat attributes named after the fields.
#define QF_HCNTABILITY_FIELDS(F)            \
    F(int32_t, LibId, 0)                    \
    F(bool, RegionEnable, false)            \
    F(int32_t, EdgeNum, 0)                  \
    F(int32_t, MaxRegionNum, 0)             \
    F(bool, DetailGetEnable, false)         \
    F(bool, enable, false)                  \
    F(bool, TriggerDirectionEnable, false)  \
    F(bool, HCountEnable, false)            \
    F(int32_t, HCountMax, 0)                \
    F(int32_t, HCountMin, 0)

class HCNTAbility : public DomainRecord<2040> {
public:
    QF_RECORD_FIELDS(HCNTAbility, QF_HCNTABILITY_FIELDS)
};

// One counting line; exists only in the list of HCNTParam (no factory entry, no list
// record).
#define QF_HCNTREGIONPARAM_FIELDS(F) \
    F(int32_t, TriggerDirection, 0)  \
    F(LineCross, TripWireLine, )

class HCNTRegionParam : public DomainRecord<2042> {
public:
    QF_RECORD_FIELDS(HCNTRegionParam, QF_HCNTREGIONPARAM_FIELDS)
};

#define QF_HCNTPARAM_FIELDS(F)    \
    F(int32_t, SaveInterval, 0)   \
    F(int32_t, MAXHCount, 0)      \
    F(bool, IsGetDetail, false)   \
    F(std::vector<HCNTRegionParam>, HCNTRegionParamList, )

class HCNTParam : public DomainRecord<2043, IntelligentEvent> {
public:
    QF_RECORD_FIELDS(HCNTParam, QF_HCNTPARAM_FIELDS)

    HCNTParam() { setSourceType(20); }
};

// One stored count; exists only in the list of HCNTQueryResult (no factory entry, no
// list record). DeviceId holds at most 32 characters, DeviceIp at most 48.
#define QF_HCNTITEM_FIELDS(F)         \
    F(int64_t, Time, 0)               \
    F(int32_t, NumIn, 0)              \
    F(int32_t, NumOut, 0)             \
    F(FixedText<32>, DeviceId, "")    \
    F(FixedText<48>, DeviceIp, "")    \
    F(int32_t, CameraId, 0)

class HCNTItem : public DomainRecord<2045> {
public:
    QF_RECORD_FIELDS(HCNTItem, QF_HCNTITEM_FIELDS)
};

// The counts found, in the device's order.
#define QF_HCNTQUERYRESULT_FIELDS(F) \
    F(std::vector<HCNTItem>, HCNTItemList, )

class HCNTQueryResult : public DomainRecord<2046> {
public:
    QF_RECORD_FIELDS(HCNTQueryResult, QF_HCNTQUERYRESULT_FIELDS)
};

#define QF_HCNTQUERYCONDITION_FIELDS(F) \
    F(int32_t, Type, 0)                 \
    F(int32_t, Interval, 0)             \
    F(FixedText<32>, DeviceId, "")      \
    F(FixedText<48>, DeviceIp, "")      \
    F(int32_t, CameraId, 0)             \
    F(int64_t, BeginTime, 0)            \
    F(int64_t, EndTime, 0)

class HCNTQueryCondition : public DomainRecord<2044> {
public:
    QF_RECORD_FIELDS(HCNTQueryCondition, QF_HCNTQUERYCONDITION_FIELDS)
};
