/*
 * Declares the data records of the single and the double tripwire rule, each with an ability
 * record, a settings record and a region record. A settings record holds its regions in a vector
 * and sets its own rule code through IntelligentEvent when constructed. Field lists are macros
 * that QF_RECORD_FIELDS takes in each class. The exception is the pair of lines in a double
 * tripwire region, which is a hand-written array with its own getters and setters.
 */
#pragma once
// The tripwire rules: a target crossing a line drawn in the picture raises an event
// (rule code 9); the multi-tripwire rule works with two lines per region (rule code 10).

#include "Domain/DomainRecord.h"
#include "Domain/Records/AnalysisEventRecords.h"
#include "Domain/Records/AnalysisGeometryRecords.h"

#include <cstdint>
#include <vector>

// A limit such as MaxTargetSize has a flag, a Max, a Min and a unit text, the last kept at the end
// of the list. BidirectionEnable, TriggerDirectionEnable and DetailGetEnable are flags alone, with
// no range or unit to go with them.
#define QF_TRIPWIREABILITY_FIELDS(F)             \
    F(int32_t, LibId, 0)                         \
    F(bool, RegionEnable, false)                 \
    F(int32_t, EdgeNum, 0)                       \
    F(int32_t, MaxRegionNum, 0)                  \
    F(bool, BidirectionEnable, false)            \
    F(bool, DetailGetEnable, false)              \
    F(bool, enable, false)                       \
    F(bool, MaxTargetSizeEnable, false)          \
    F(int32_t, MaxTargetSizeMax, 0)              \
    F(int32_t, MaxTargetSizeMin, 0)              \
    F(bool, MinTargetSizeEnable, false)          \
    F(int32_t, MinTargetSizeMax, 0)              \
    F(int32_t, MinTargetSizeMin, 0)              \
    F(bool, TargetSizeConstrainEnable, false)    \
    F(int32_t, TargetSizeConstrainMax, 0)        \
    F(int32_t, TargetSizeConstrainMin, 0)        \
    F(bool, TargetTypeConstrainEnable, false)    \
    F(int32_t, TargetTypeConstrainMax, 0)        \
    F(int32_t, TargetTypeConstrainMin, 0)        \
    F(bool, TargetTypeEnable, false)             \
    F(int32_t, TargetTypeMax, 0)                 \
    F(int32_t, TargetTypeMin, 0)                 \
    F(bool, TriggerDirectionEnable, false)       \
    F(FixedText<9>, MaxTargetSizeUnit, "")       \
    F(FixedText<9>, MinTargetSizeUnit, "")       \
    F(FixedText<9>, TargetSizeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeUnit, "")

class TripWireAbility : public DomainRecord<2030> {
public:
    QF_RECORD_FIELDS(TripWireAbility, QF_TRIPWIREABILITY_FIELDS)
};

// One line; exists only in the list of TripWireParam (no factory entry, no list record).
#define QF_TRIPWIREREGIONPARAM_FIELDS(F) \
    F(bool, TargetTypeConstrain, false)  \
    F(int32_t, TargetType, 0)            \
    F(bool, TargetSizeConstrain, false)  \
    F(int32_t, MinTargetSize, 0)         \
    F(int32_t, MaxTargetSize, 0)         \
    F(bool, IsBidirection, false)        \
    F(int32_t, TriggerDirection, 0)      \
    F(LineCross, TripWireLine, )

// The place is a LineCross here, not a polygon as in the speed and converse regions. IsBidirection
// and TriggerDirection are independent entries, and the class body does not tie one to the other:
// code that sets both has to keep them consistent.
class TripWireRegionParam : public DomainRecord<2032> {
public:
    QF_RECORD_FIELDS(TripWireRegionParam, QF_TRIPWIREREGIONPARAM_FIELDS)
};

#define QF_TRIPWIREPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)    \
    F(std::vector<TripWireRegionParam>, TripWireRegionParamList, )

// The event part comes from IntelligentEvent and is held once for the rule, while each element of
// the vector carries its own line and target limits.
class TripWireParam : public DomainRecord<2031, IntelligentEvent> {
public:
    // Sets 9 once the base is built, so that a new record is already marked as a tripwire rule.
    QF_RECORD_FIELDS(TripWireParam, QF_TRIPWIREPARAM_FIELDS)

    TripWireParam() { setSourceType(9); }
};

// Differs from the single tripwire list in two ways: there is no BidirectionEnable, and the
// TimeInterval group is added. That group puts Min before Max, while the other groups here put Max
// first.
#define QF_MULTITRIPWIREABILITY_FIELDS(F)        \
    F(int32_t, LibId, 0)                         \
    F(bool, RegionEnable, false)                 \
    F(int32_t, EdgeNum, 0)                       \
    F(int32_t, MaxRegionNum, 0)                  \
    F(bool, DetailGetEnable, false)              \
    F(bool, enable, false)                       \
    F(bool, MaxTargetSizeEnable, false)          \
    F(int32_t, MaxTargetSizeMax, 0)              \
    F(int32_t, MaxTargetSizeMin, 0)              \
    F(bool, MinTargetSizeEnable, false)          \
    F(int32_t, MinTargetSizeMax, 0)              \
    F(int32_t, MinTargetSizeMin, 0)              \
    F(bool, TargetSizeConstrainEnable, false)    \
    F(int32_t, TargetSizeConstrainMax, 0)        \
    F(int32_t, TargetSizeConstrainMin, 0)        \
    F(bool, TargetTypeConstrainEnable, false)    \
    F(int32_t, TargetTypeConstrainMax, 0)        \
    F(int32_t, TargetTypeConstrainMin, 0)        \
    F(bool, TargetTypeEnable, false)             \
    F(int32_t, TargetTypeMax, 0)                 \
    F(int32_t, TargetTypeMin, 0)                 \
    F(bool, TimeIntervalEnable, false)           \
    F(int32_t, TimeIntervalMin, 0)               \
    F(int32_t, TimeIntervalMax, 0)               \
    F(bool, TriggerDirectionEnable, false)       \
    F(FixedText<9>, MaxTargetSizeUnit, "")       \
    F(FixedText<9>, MinTargetSizeUnit, "")       \
    F(FixedText<9>, TargetSizeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeConstrainUnit, "") \
    F(FixedText<9>, TargetTypeUnit, "")          \
    F(FixedText<9>, TimeIntervalUnit, "")

class MultiTripWireAbility : public DomainRecord<2015> {
public:
    QF_RECORD_FIELDS(MultiTripWireAbility, QF_MULTITRIPWIREABILITY_FIELDS)
};

// One pair of lines; exists only in the list of MultiTripWireParam (no factory entry, no
// list record). The two lines are held together as one array and reached one by one.
#define QF_MULTITRIPWIREREGIONPARAM_FIELDS(F) \
    F(bool, TargetTypeConstrain, false)       \
    F(int32_t, TargetType, 0)                 \
    F(bool, TargetSizeConstrain, false)       \
    F(int32_t, MinTargetSize, 0)              \
    F(int32_t, MaxTargetSize, 0)              \
    F(int32_t, TimeInterval, 0)               \
    F(int32_t, TriggerDirection1, 0)          \
    F(int32_t, TriggerDirection2, 0)

// The two directions are ordinary entries, TriggerDirection1 and TriggerDirection2, but the lines
// are not in the list. Code that works from the field list alone therefore does not see the lines
// and must use the accessors below.
class MultiTripWireRegionParam : public DomainRecord<2017> {
public:
    // The getters return references into this record, so they are valid only as long as it lives,
    // and a later set of the same line changes what they show. Copy the LineCross to keep an old
    // value.
    QF_RECORD_FIELDS(MultiTripWireRegionParam, QF_MULTITRIPWIREREGIONPARAM_FIELDS)

    const LineCross& getLineCross1() const { return m_LineCross[0]; }
    void setLineCross1(const LineCross& line) { m_LineCross[0] = line; }
    const LineCross& getLineCross2() const { return m_LineCross[1]; }
    void setLineCross2(const LineCross& line) { m_LineCross[1] = line; }

protected:
    // Exactly two elements, addressed only by the fixed indexes 0 and 1 in the accessors. A third
    // line would need a larger array and another pair of accessors.
    LineCross m_LineCross[2];  // LineCross1, LineCross2
};

#define QF_MULTITRIPWIREPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)         \
    F(std::vector<MultiTripWireRegionParam>, MultiTripWireRegionParamList, )

// The rule code belongs to this record, not to its regions; a region taken out of the list no
// longer says which rule it came from.
class MultiTripWireParam : public DomainRecord<2016, IntelligentEvent> {
public:
    // The code is 10 here against 9 in TripWireParam, which keeps the two rules distinct although
    // both derive from IntelligentEvent.
    QF_RECORD_FIELDS(MultiTripWireParam, QF_MULTITRIPWIREPARAM_FIELDS)

    MultiTripWireParam() { setSourceType(10); }
};
