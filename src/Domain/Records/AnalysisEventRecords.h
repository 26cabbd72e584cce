#pragma once
// Intelligent video analysis: the base part that every analysis rule record shares
// (IntelligentEvent: source, schedule and linked actions), and the description of a
// device's analysis libraries.
//
// Each rule has an ability record (<Rule>Ability: what the library supports and within
// which ranges), a rule record (<Rule>Param, on IntelligentEvent but for AdvancedParam)
// and, per region or line, a region record (<Rule>RegionParam) in the rule record's list.
// Every unit text of an ability record holds at most 9 characters (FixedText<9>), but
// that of CameraTamperAbility, which holds 11.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AlarmActionRecords.h"
#include "Domain/Records/ScheduleRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// SourceType is the rule's code, written by the default constructor of each rule record
// (8 perimeter ... 20 people counting); copies and assignment take the source's value.
// Exists only as the base part of the rule records: no factory entry, no list record.
#define QF_INTELLIGENTEVENT_FIELDS(F)                                \
    F(int32_t, SourceType, 0)                                        \
    F(int32_t, SourceID, 0)                                          \
    F(std::string, SourceName, "")                                   \
    F(bool, EnableFlag, false)                                       \
    F(int32_t, AlarmInterval, 0)                                     \
    F(ScheduleTimeParam, ScheduleTimeParam, )                        \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, )       \
    F(std::vector<PTZActionParam>, PTZActionParamList, )             \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, )             \
    F(std::vector<RecordActionParam>, RecordActionParamList, )

class IntelligentEvent : public DomainRecord<2000> {
public:
    QF_RECORD_FIELDS(IntelligentEvent, QF_INTELLIGENTEVENT_FIELDS)
};

// One analysis library; exists only in the list of IntelligenceLibInfo (no factory
// entry, no list record).
#define QF_LIBCOMMONABILITY_FIELDS(F)      \
    F(int32_t, ID, 0)                      \
    F(bool, enable, false)                 \
    F(int32_t, videoWidth, 0)              \
    F(int32_t, videoHeight, 0)             \
    F(int32_t, totalAnalyseRegionNum, 0)   \
    F(int32_t, MaxEnableFunsNum, 0)

class LibCommonAbility : public DomainRecord<2037> {
public:
    QF_RECORD_FIELDS(LibCommonAbility, QF_LIBCOMMONABILITY_FIELDS)
};

#define QF_INTELLIGENCELIBINFO_FIELDS(F) \
    F(int32_t, Version, 0)               \
    F(std::vector<LibCommonAbility>, LibCommonAbilityList, )

class IntelligenceLibInfo : public DomainRecord<145> {
public:
    QF_RECORD_FIELDS(IntelligenceLibInfo, QF_INTELLIGENCELIBINFO_FIELDS)
};
