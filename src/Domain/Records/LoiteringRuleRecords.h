/*
 * Each rule comes as three records: an ability with the switches, bounds and units of the
 * settings, a region record with the settings of one region, and a parameter record that owns the
 * list of regions. Only the two parameter records build on IntelligentEvent, and their
 * constructors set the source type that tells the rules apart. The two families share no class of
 * their own, so a change to a setting common to both has to be made in each.
 */
#pragma once
// The loitering rules: a target staying in a region of the picture for at least a given
// time raises an event (rule code 11); the multi-loitering rule adds lower and upper
// limits and a forbidden-type switch per region (rule code 12).

#include "Domain/DomainRecord.h"
#include "Domain/Records/AnalysisEventRecords.h"
#include "Domain/Records/AnalysisGeometryRecords.h"

#include <cstdint>
#include <vector>

// Fields go in groups that share a prefix. MinTime in LoiterRegionParam, for example, is matched
// here by MinTimeEnable, MinTimeMin, MinTimeMax and MinTimeUnit. Some settings, such as
// RegionEnable and DetailGetEnable, have a switch alone. The unit texts are gathered at the end,
// apart from their groups, and FixedText<9> limits each to 9 characters. The field enable starts
// with a small letter, unlike the others.
#define QF_LOITERABILITY_FIELDS(F)               \
    F(int32_t, LibId, 0)                         \
    F(bool, AnalysisPathEnable, false)           \
    F(int32_t, AnalysisPathMax, 0)               \
    F(int32_t, AnalysisPathMin, 0)               \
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
    F(bool, MinTimeEnable, false)                \
    F(int32_t, MinTimeMax, 0)                    \
    F(int32_t, MinTimeMin, 0)                    \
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
    F(FixedText<9>, AnalysisPathUnit, "")        \
    F(FixedText<9>, MaxTargetSizeUnit, "")       \
    F(FixedText<9>, MinTargetSizeUnit, "")       \
    F(FixedText<9>, MinTimeUnit, "")             \
    F(FixedText<9>, TargetSizeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeUnit, "")

// Has no IntelligentEvent base and sets no source type: it describes what may be configured, not a
// configured rule.
class LoiterAbility : public DomainRecord<2009> {
public:
    QF_RECORD_FIELDS(LoiterAbility, QF_LOITERABILITY_FIELDS)
};

// One region; exists only in the list of LoiterParam (no factory entry, no list record).
#define QF_LOITERREGIONPARAM_FIELDS(F)  \
    F(bool, TargetTypeConstrain, false) \
    F(int32_t, TargetType, 0)           \
    F(bool, TargetSizeConstrain, false) \
    F(int32_t, MinTargetSize, 0)        \
    F(int32_t, MaxTargetSize, 0)        \
    F(int32_t, MinTime, 0)              \
    F(bool, IsAnalysisPath, false)      \
    F(PolygonArea, Region, )

// Declared ahead of LoiterParam, although its type number is higher, because the field list of
// LoiterParam names it. The two Constrain switches are stored apart from the values they
// accompany, so a value can be present while its switch is false.
class LoiterRegionParam : public DomainRecord<2011> {
public:
    QF_RECORD_FIELDS(LoiterRegionParam, QF_LOITERREGIONPARAM_FIELDS)
};

// IsGetDetail is held once for the whole rule, while times, sizes and the polygon are held per
// region: two regions can have MinTime 10 and 30 but share one IsGetDetail.
#define QF_LOITERPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)  \
    F(std::vector<LoiterRegionParam>, LoiterRegionParamList, )

// The constructor body runs after the bases and fields are built, so a new record already carries
// source type 11 before other code fills it.
class LoiterParam : public DomainRecord<2010, IntelligentEvent> {
public:
    QF_RECORD_FIELDS(LoiterParam, QF_LOITERPARAM_FIELDS)

    LoiterParam() { setSourceType(11); }
};

// Compared with LoiterAbility, this list adds ForbiddenTypeEnable and the Minimum and Maximum
// groups and has no TargetType or TargetTypeConstrain groups. The names are easy to mix up:
// MinimumMax is the upper bound of the setting Minimum, and MaximumMin is the lower bound of the
// setting Maximum.
#define QF_MULTILOITERABILITY_FIELDS(F)          \
    F(int32_t, LibId, 0)                         \
    F(bool, AnalysisPathEnable, false)           \
    F(int32_t, AnalysisPathMax, 0)               \
    F(int32_t, AnalysisPathMin, 0)               \
    F(bool, DetailGetEnable, false)              \
    F(int32_t, EdgeNum, 0)                       \
    F(bool, enable, false)                       \
    F(bool, ForbiddenTypeEnable, false)          \
    F(int32_t, MaxRegionNum, 0)                  \
    F(bool, MaxTargetSizeEnable, false)          \
    F(int32_t, MaxTargetSizeMax, 0)              \
    F(int32_t, MaxTargetSizeMin, 0)              \
    F(bool, MaximumEnable, false)                \
    F(int32_t, MaximumMax, 0)                    \
    F(int32_t, MaximumMin, 0)                    \
    F(bool, MinTargetSizeEnable, false)          \
    F(int32_t, MinTargetSizeMax, 0)              \
    F(int32_t, MinTargetSizeMin, 0)              \
    F(bool, MinTimeEnable, false)                \
    F(int32_t, MinTimeMax, 0)                    \
    F(int32_t, MinTimeMin, 0)                    \
    F(bool, MinimumEnable, false)                \
    F(int32_t, MinimumMax, 0)                    \
    F(int32_t, MinimumMin, 0)                    \
    F(bool, RegionEnable, false)                 \
    F(bool, TargetSizeConstrainEnable, false)    \
    F(int32_t, TargetSizeConstrainMax, 0)        \
    F(int32_t, TargetSizeConstrainMin, 0)        \
    F(FixedText<9>, AnalysisPathUnit, "")        \
    F(FixedText<9>, MaxTargetSizeUnit, "")       \
    F(FixedText<9>, MaximumUnit, "")             \
    F(FixedText<9>, MinTargetSizeUnit, "")       \
    F(FixedText<9>, MinTimeUnit, "")             \
    F(FixedText<9>, MinimumUnit, "")             \
    F(FixedText<9>, TargetSizeConstrainUnit, "")

class MultiLoiterAbility : public DomainRecord<2012> {
public:
    QF_RECORD_FIELDS(MultiLoiterAbility, QF_MULTILOITERABILITY_FIELDS)
};

// One region; exists only in the list of MultiLoiterParam (no factory entry, no list
// record).
#define QF_MULTILOITERREGIONPARAM_FIELDS(F) \
    F(bool, TargetSizeConstrain, false)     \
    F(int32_t, MinTargetSize, 0)            \
    F(int32_t, MaxTargetSize, 0)            \
    F(int32_t, MinTime, 0)                  \
    F(bool, AnalysisPath, false)            \
    F(bool, ForbiddenType, false)           \
    F(int32_t, Minimum, 0)                  \
    F(int32_t, Maximum, 0)                  \
    F(PolygonArea, Region, )

// Not interchangeable with LoiterRegionParam: the path switch is called AnalysisPath here and
// IsAnalysisPath there, and this record has no target type fields.
class MultiLoiterRegionParam : public DomainRecord<2014> {
public:
    QF_RECORD_FIELDS(MultiLoiterRegionParam, QF_MULTILOITERREGIONPARAM_FIELDS)
};

#define QF_MULTILOITERPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)       \
    F(std::vector<MultiLoiterRegionParam>, MultiLoiterRegionParamList, )

// Derives from IntelligentEvent directly and not from LoiterParam, so a handler written for
// LoiterParam does not accept it. Source type 12 is set on construction, as 11 is there.
class MultiLoiterParam : public DomainRecord<2013, IntelligentEvent> {
public:
    QF_RECORD_FIELDS(MultiLoiterParam, QF_MULTILOITERPARAM_FIELDS)

    MultiLoiterParam() { setSourceType(12); }
};
