#pragma once
// Three rules that watch a region for something that stays there or goes missing for at
// least a given time: an object left behind (rule code 13), an object taken away (14)
// and a vehicle parked where parking is forbidden (17). Their ability records share one
// field table, and so do their region records; the classes differ in name, type number
// and rule code.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AnalysisEventRecords.h"
#include "Domain/Records/AnalysisGeometryRecords.h"

#include <cstdint>
#include <vector>

#define QF_HELDOBJECTABILITY_FIELDS(F)     \
    F(int32_t, LibId, 0)                   \
    F(bool, DetailGetEnable, false)        \
    F(int32_t, EdgeNum, 0)                 \
    F(bool, enable, false)                 \
    F(int32_t, MaxRegionNum, 0)            \
    F(bool, MaxTargetSizeEnable, false)    \
    F(int32_t, MaxTargetSizeMax, 0)        \
    F(int32_t, MaxTargetSizeMin, 0)        \
    F(bool, MinTargetSizeEnable, false)    \
    F(int32_t, MinTargetSizeMax, 0)        \
    F(int32_t, MinTargetSizeMin, 0)        \
    F(bool, MinTimeEnable, false)          \
    F(int32_t, MinTimeMax, 0)              \
    F(int32_t, MinTimeMin, 0)              \
    F(bool, RegionEnable, false)           \
    F(FixedText<9>, MaxTargetSizeUnit, "") \
    F(FixedText<9>, MinTargetSizeUnit, "") \
    F(FixedText<9>, MinTimeUnit, "")

class ObjLeftAbility : public DomainRecord<2021> {
public:
    QF_RECORD_FIELDS(ObjLeftAbility, QF_HELDOBJECTABILITY_FIELDS)
};

class ObjMovedAbility : public DomainRecord<2026> {
public:
    QF_RECORD_FIELDS(ObjMovedAbility, QF_HELDOBJECTABILITY_FIELDS)
};

class NoParkingAbility : public DomainRecord<2018> {
public:
    QF_RECORD_FIELDS(NoParkingAbility, QF_HELDOBJECTABILITY_FIELDS)
};

// One region; each exists only in the list of its rule record (no factory entry, no
// list record).
#define QF_HELDOBJECTREGIONPARAM_FIELDS(F) \
    F(int32_t, MinTargetSize, 0)           \
    F(int32_t, MaxTargetSize, 0)           \
    F(int32_t, MinTime, 0)                 \
    F(PolygonArea, Region, )

class ObjLeftRegionParam : public DomainRecord<2023> {
public:
    QF_RECORD_FIELDS(ObjLeftRegionParam, QF_HELDOBJECTREGIONPARAM_FIELDS)
};

class ObjMovedRegionParam : public DomainRecord<2025> {
public:
    QF_RECORD_FIELDS(ObjMovedRegionParam, QF_HELDOBJECTREGIONPARAM_FIELDS)
};

class NoParkingRegionParam : public DomainRecord<2020> {
public:
    QF_RECORD_FIELDS(NoParkingRegionParam, QF_HELDOBJECTREGIONPARAM_FIELDS)
};

#define QF_OBJLEFTPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)   \
    F(std::vector<ObjLeftRegionParam>, ObjLeftRegionParamList, )

class ObjLeftParam : public DomainRecord<2022, IntelligentEvent> {
public:
    QF_RECORD_FIELDS(ObjLeftParam, QF_OBJLEFTPARAM_FIELDS)

    ObjLeftParam() { setSourceType(13); }
};

#define QF_OBJMOVEDPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)    \
    F(std::vector<ObjMovedRegionParam>, ObjMovedRegionParamList, )

class ObjMovedParam : public DomainRecord<2024, IntelligentEvent> {
public:
    QF_RECORD_FIELDS(ObjMovedParam, QF_OBJMOVEDPARAM_FIELDS)

    ObjMovedParam() { setSourceType(14); }
};

#define QF_NOPARKINGPARAM_FIELDS(F) \
    F(bool, IsGetDetail, false)     \
    F(std::vector<NoParkingRegionParam>, NoParkingRegionParamList, )

class NoParkingParam : public DomainRecord<2019, IntelligentEvent> {
public:
    QF_RECORD_FIELDS(NoParkingParam, QF_NOPARKINGPARAM_FIELDS)

    NoParkingParam() { setSourceType(17); }
};
