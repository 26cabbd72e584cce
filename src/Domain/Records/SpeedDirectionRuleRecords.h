/*
 * Declares the data records of two region-based rules. Each rule has an ability record with the
 * supported ranges, a settings record, and a region record that the settings record keeps in a
 * vector. Every field list is a macro handed to QF_RECORD_FIELDS inside its class, so a field is
 * added or changed in the list, not in the class body. The settings records build on
 * IntelligentEvent and store their rule code there on construction; the ability and region records
 * do not name that base.
 */
#pragma once
// Two rules that judge how targets move inside a region of the picture: abnormal speed,
// faster or slower than allowed (rule code 15), and converse, against the permitted
// direction (rule code 16).

#include "Domain/DomainRecord.h"
#include "Domain/Records/AnalysisEventRecords.h"
#include "Domain/Records/AnalysisGeometryRecords.h"

#include <cstdint>
#include <vector>

// Each entry gives type, name and default, in that order. A limit is spread over four entries:
// MinRateEnable, MinRateMin and MinRateMax stand together, while MinRateUnit sits with the other
// unit texts at the end, so a new limit needs edits in both places. The last word of a name is the
// bound and the part before it the setting: MinRateMax is the highest value for MinRate, not the
// highest rate.
#define QF_ABNORMALSPEEDABILITY_FIELDS(F)        \
    F(bool, enable, false)                       \
    F(int32_t, LibId, 0)                         \
    F(bool, RegionEnable, false)                 \
    F(int32_t, EdgeNum, 0)                       \
    F(int32_t, MaxRegionNum, 0)                  \
    F(bool, DetailGetEnable, false)              \
    F(bool, TargetTypeConstrainEnable, false)    \
    F(int32_t, TargetTypeConstrainMin, 0)        \
    F(int32_t, TargetTypeConstrainMax, 0)        \
    F(bool, TargetTypeEnable, false)             \
    F(int32_t, TargetTypeMin, 0)                 \
    F(int32_t, TargetTypeMax, 0)                 \
    F(bool, TargetSizeConstrainEnable, false)    \
    F(int32_t, TargetSizeConstrainMin, 0)        \
    F(int32_t, TargetSizeConstrainMax, 0)        \
    F(bool, MinTargetSizeEnable, false)          \
    F(int32_t, MinTargetSizeMin, 0)              \
    F(int32_t, MinTargetSizeMax, 0)              \
    F(bool, MaxTargetSizeEnable, false)          \
    F(int32_t, MaxTargetSizeMin, 0)              \
    F(int32_t, MaxTargetSizeMax, 0)              \
    F(bool, RateLimitingTypeEnable, false)       \
    F(int32_t, RateLimitingTypeMin, 0)           \
    F(int32_t, RateLimitingTypeMax, 0)           \
    F(bool, MinRateEnable, false)                \
    F(int32_t, MinRateMin, 0)                    \
    F(int32_t, MinRateMax, 0)                    \
    F(bool, MaxRateEnable, false)                \
    F(int32_t, MaxRateMin, 0)                    \
    F(int32_t, MaxRateMax, 0)                    \
    F(FixedText<9>, TargetTypeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeUnit, "")          \
    F(FixedText<9>, TargetSizeConstrainUnit, "") \
    F(FixedText<9>, MinTargetSizeUnit, "")       \
    F(FixedText<9>, MaxTargetSizeUnit, "")       \
    F(FixedText<9>, RateLimitingTypeUnit, "")    \
    F(FixedText<9>, MinRateUnit, "")             \
    F(FixedText<9>, MaxRateUnit, "")

// The factories know it by the element name "AbnormalSpeedAblity" (spelt so).
class AbnormalSpeedAbility : public DomainRecord<2001> {
public:
    // The entry enable is the only one that starts in lower case. The macro receives the name
    // exactly as spelt, so changing its case changes whatever is built from it.
    QF_RECORD_FIELDS(AbnormalSpeedAbility, QF_ABNORMALSPEEDABILITY_FIELDS)
};

// One region; exists only in the list of AbnormalSpeedParam (no factory entry, no list
// record).
#define QF_ABNORMALSPEEDREGIONPARAM_FIELDS(F) \
    F(bool, TargetTypeConstrain, false)       \
    F(int32_t, TargetType, 0)                 \
    F(bool, TargetSizeConstrain, false)       \
    F(int32_t, MinTargetSize, 0)              \
    F(int32_t, MaxTargetSize, 0)              \
    F(int32_t, RateLimitingType, 0)           \
    F(int32_t, MinRate, 0)                    \
    F(int32_t, MaxRate, 0)                    \
    F(PolygonArea, Region, )

// Region is a whole PolygonArea, and its entry leaves the default empty. The comma before the
// closing bracket must stay, because it still passes a third, empty argument to F.
class AbnormalSpeedRegionParam : public DomainRecord<2003> {
public:
    QF_RECORD_FIELDS(AbnormalSpeedRegionParam, QF_ABNORMALSPEEDREGIONPARAM_FIELDS)
};

#define QF_ABNORMALSPEEDPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)         \
    F(std::vector<AbnormalSpeedRegionParam>, AbnormalSpeedRegionParamList, )

// IntelligentEvent, the second template argument, brings in the event part of the record,
// including the source type. The region records do without it, so one source type covers the whole
// list.
class AbnormalSpeedParam : public DomainRecord<2002, IntelligentEvent> {
public:
    // The constructor body runs after the base and the members are built, so 15 replaces the value
    // the source type began with. A default-constructed record thus has its rule code without a
    // step by the caller.
    QF_RECORD_FIELDS(AbnormalSpeedParam, QF_ABNORMALSPEEDPARAM_FIELDS)

    AbnormalSpeedParam() { setSourceType(15); }
};

// The converse angle's range is fractional; every other range is whole.
#define QF_CONVERSEABILITY_FIELDS(F)             \
    F(int32_t, LibId, 0)                         \
    F(bool, ConverseAngleEnable, false)          \
    F(float, ConverseAngleMax, 0.0f)             \
    F(float, ConverseAngleMin, 0.0f)             \
    F(bool, DetailGetEnable, false)              \
    F(int32_t, EdgeNum, 0)                       \
    F(bool, enable, false)                       \
    F(int32_t, MaxRegionNum, 0)                  \
    F(bool, MaxTargetSizeEnable, false)          \
    F(int32_t, MaxTargetSizeMax, 0)              \
    F(int32_t, MaxTargetSizeMin, 0)              \
    F(bool, MinTargetSizeEnable, false)          \
    F(int32_t, MinTargetSizeMax, 0)              \
    F(int32_t, MinTargetSizeMin, 0)              \
    F(bool, RegionEnable, false)                 \
    F(bool, TargetSizeConstrainEnable, false)    \
    F(int32_t, TargetSizeConstrainMax, 0)        \
    F(int32_t, TargetSizeConstrainMin, 0)        \
    F(bool, TargetTypeConstrainEnable, false)    \
    F(int32_t, TargetTypeConstrainMax, 0)        \
    F(int32_t, TargetTypeConstrainMin, 0)        \
    F(bool, TargetTypeEnable, false)             \
    F(int32_t, TargetTypeMax, 0)                 \
    F(int32_t, TargetTypeMin, 0)                 \
    F(FixedText<9>, ConverseAngleUnit, "")       \
    F(FixedText<9>, MaxTargetSizeUnit, "")       \
    F(FixedText<9>, MinTargetSizeUnit, "")       \
    F(FixedText<9>, TargetSizeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeUnit, "")

class ConverseAbility : public DomainRecord<2006> {
public:
    QF_RECORD_FIELDS(ConverseAbility, QF_CONVERSEABILITY_FIELDS)
};

// One region; exists only in the list of ConverseParam (no factory entry, no list
// record).
#define QF_CONVERSEREGIONPARAM_FIELDS(F) \
    F(bool, TargetTypeConstrain, false)  \
    F(int32_t, TargetType, 0)            \
    F(bool, TargetSizeConstrain, false)  \
    F(int32_t, MinTargetSize, 0)         \
    F(int32_t, MaxTargetSize, 0)         \
    F(float, ConverseAngle, 0.0f)        \
    F(PolygonArea, Region, )

// ConverseAngle is a float to match the fractional bounds in ConverseAbility. The class body adds
// no check of the angle against those bounds.
class ConverseRegionParam : public DomainRecord<2008> {
public:
    QF_RECORD_FIELDS(ConverseRegionParam, QF_CONVERSEREGIONPARAM_FIELDS)
};

#define QF_CONVERSEPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)    \
    F(std::vector<ConverseRegionParam>, ConverseRegionParamList, )

// The vector in the field list needs ConverseRegionParam, so that class has to stay above this
// one.
class ConverseParam : public DomainRecord<2007, IntelligentEvent> {
public:
    // As in AbnormalSpeedParam, the code is set on construction, here 16. The two settings records
    // must keep different codes, or their source type would no longer tell them apart.
    QF_RECORD_FIELDS(ConverseParam, QF_CONVERSEPARAM_FIELDS)

    ConverseParam() { setSourceType(16); }
};
