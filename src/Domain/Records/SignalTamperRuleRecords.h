#pragma once
// Two rules that watch the picture as a whole: a bad video signal (rule code 18) and a
// tampered camera, for at least a given time (rule code 19). Neither has regions.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AnalysisEventRecords.h"

#include <cstdint>

#define QF_SIGNALBADABILITY_FIELDS(F) \
    F(int32_t, LibId, 0)              \
    F(bool, enable, false)            \
    F(bool, DetailGetEnable, false)

class SignalBadAbility : public DomainRecord<2033> {
public:
    QF_RECORD_FIELDS(SignalBadAbility, QF_SIGNALBADABILITY_FIELDS)
};

#define QF_SIGNALBADPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)

class SignalBadParam : public DomainRecord<2034, IntelligentEvent> {
public:
    QF_RECORD_FIELDS(SignalBadParam, QF_SIGNALBADPARAM_FIELDS)

    SignalBadParam() { setSourceType(18); }
};

// The one unit text of the analysis family with room for 11 characters.
#define QF_CAMERATAMPERABILITY_FIELDS(F) \
    F(bool, enable, false)               \
    F(int32_t, LibId, 0)                 \
    F(bool, MinTimeEnable, false)        \
    F(int32_t, MinTimeMax, 0)            \
    F(int32_t, MinTimeMin, 0)            \
    F(FixedText<11>, MinTimeUnit, "")

class CameraTamperAbility : public DomainRecord<2039> {
public:
    QF_RECORD_FIELDS(CameraTamperAbility, QF_CAMERATAMPERABILITY_FIELDS)
};

#define QF_CAMERATAMPERPARAM_FIELDS(F) \
    F(int32_t, MinTime, 0)

class CameraTamperParam : public DomainRecord<2038, IntelligentEvent> {
public:
    QF_RECORD_FIELDS(CameraTamperParam, QF_CAMERATAMPERPARAM_FIELDS)

    CameraTamperParam() { setSourceType(19); }
};
