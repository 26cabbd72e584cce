/*
 * Declares what the perimeter rule supports (PerimeterAbility) and how it is set (PerimeterParam).
 * The ability is one flat row of flags, limits and units, while the settings hold a list with one
 * PerimeterRegionParam per region. The settings also carry the IntelligentEvent part, whose source
 * type the constructor fills in.
 */
#pragma once
// The perimeter rule: targets inside guarded regions of the picture raise an event
// (rule code 8).

#include "Domain/DomainRecord.h"
#include "Domain/Records/AnalysisEventRecords.h"
#include "Domain/Records/AnalysisGeometryRecords.h"

#include <cstdint>
#include <vector>

// A setting is spread over several fields that belong together: a range of 1 to 10 for the
// sensitivity is SensitivityEnable true, SensitivityMin 1 and SensitivityMax 10. The unit texts
// hold at most 9 characters; the sensitivity has no unit field.
#define QF_PERIMETERABILITY_FIELDS(F)            \
    F(int32_t, LibId, 0)                         \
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
    F(bool, SensitivityEnable, false)            \
    F(int32_t, SensitivityMax, 0)                \
    F(int32_t, SensitivityMin, 0)                \
    F(bool, TargetSizeConstrainEnable, false)    \
    F(int32_t, TargetSizeConstrainMax, 0)        \
    F(int32_t, TargetSizeConstrainMin, 0)        \
    F(bool, TargetTypeConstrainEnable, false)    \
    F(int32_t, TargetTypeConstrainMax, 0)        \
    F(int32_t, TargetTypeConstrainMin, 0)        \
    F(bool, TargetTypeEnable, false)             \
    F(int32_t, TargetTypeMax, 0)                 \
    F(int32_t, TargetTypeMin, 0)                 \
    F(FixedText<9>, MaxTargetSizeUnit, "")       \
    F(FixedText<9>, MinTargetSizeUnit, "")       \
    F(FixedText<9>, TargetSizeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeUnit, "")

class PerimeterAbility : public DomainRecord<2027> {
public:
    QF_RECORD_FIELDS(PerimeterAbility, QF_PERIMETERABILITY_FIELDS)
};

// One guarded region; exists only in the list of PerimeterParam (no factory entry, no
// list record).
#define QF_PERIMETERREGIONPARAM_FIELDS(F) \
    F(int32_t, Sensitivity, 0)            \
    F(bool, TargetTypeConstrain, false)   \
    F(int32_t, TargetType, 0)             \
    F(bool, TargetSizeConstrain, false)   \
    F(int32_t, MinTargetSize, 0)          \
    F(int32_t, MaxTargetSize, 0)          \
    F(PolygonArea, Region, )              \
    F(DetectionAreaV2, DetectionAreaV2, )

// Limits belong to the region, not to the rule: two regions of one rule can have Sensitivity 3 and
// 7, while IsGetDetail is held once in PerimeterParam.
class PerimeterRegionParam : public DomainRecord<2029> {
public:
    QF_RECORD_FIELDS(PerimeterRegionParam, QF_PERIMETERREGIONPARAM_FIELDS)
};

#define QF_PERIMETERPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)     \
    F(std::vector<PerimeterRegionParam>, PerimeterRegionParamList, )

// The IntelligentEvent part is built before the constructor body runs, so the 8 is set on a
// finished base. A new record therefore has its rule code before any other field is filled.
class PerimeterParam : public DomainRecord<2028, IntelligentEvent> {
public:
    QF_RECORD_FIELDS(PerimeterParam, QF_PERIMETERPARAM_FIELDS)

    PerimeterParam() { setSourceType(8); }
};
