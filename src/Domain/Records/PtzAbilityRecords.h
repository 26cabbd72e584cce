/*
 * Collects the small ability records into one tree whose root is PTZAbilityParam at the end. Each
 * field list feeds its class through QF_RECORD_FIELDS, and the on/off records share a single list.
 * Parts come before their holders, since the root holds them by value: moving PTZAbilityParam up
 * would leave its members without a complete type. Speeds reach the root by two paths, a plain
 * list of stages in PTZSpeedParam and a list per magnification in PTSpeedTable.
 */
#pragma once
// What a device reports about its pan-tilt-zoom heads: zoom range, PTZ texts on the
// picture, speeds and speed tables, the ranges of presets, traces, tours and scans, tilt
// angles, the protocols it speaks and a row of on/off abilities. Units of speeds,
// periods, angles and times are the device's own.
//
// The factories make neither PTZOSDParam, MagnifyPTSpeedParam, PTSpeedTable, the angle
// and position abilities, PresetPosAbilityParam nor the five on/off abilities other than
// BrushParam and LightParam: those exist only inside PTZAbilityParam. ScanAbilityParam
// is made from the element name "ScanAbilityParamV2".

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_MAXOPTICALMAGNIFICATIONPARAM_FIELDS(F) \
    F(int32_t, MaxOpticalMagnification, 0)        \
    F(int32_t, MaxRealOpticalMagnification, 0)

class MaxOpticalMagnificationParam : public DomainRecord<1875> {
public:
    QF_RECORD_FIELDS(MaxOpticalMagnificationParam, QF_MAXOPTICALMAGNIFICATIONPARAM_FIELDS)
};

// OSDType is a plain number here. The record class OSDType belongs to OsdRecords.h, which this
// header does not include.
#define QF_PTZOSDPARAM_FIELDS(F) \
    F(int32_t, OSDType, 0)       \
    F(int32_t, ShowTime, 0)      \
    F(int32_t, X, 0)             \
    F(int32_t, Y, 0)

class PTZOSDParam : public DomainRecord<244> {
public:
    QF_RECORD_FIELDS(PTZOSDParam, QF_PTZOSDPARAM_FIELDS)
};

// One row of a speed list. The stage is stored in the row and does not follow from its place: rows
// for stages 1, 3 and 5 stand at indexes 0, 1 and 2, so index 1 is stage 3. Look rows up by Stage,
// not by index.
#define QF_PTZSTAGETOSPEEDPARAM_FIELDS(F) \
    F(int32_t, Stage, 0)                  \
    F(int32_t, PanSpeed, 0)               \
    F(int32_t, TiltSpeed, 0)

class PTZStageToSpeedParam : public DomainRecord<255> {
public:
    QF_RECORD_FIELDS(PTZStageToSpeedParam, QF_PTZSTAGETOSPEEDPARAM_FIELDS)
};

// Step periods and goto speeds are kept per axis, but MinSpeed and MaxSpeed are single values for
// the record. SpeedList has no magnification; speeds that depend on it are in PTSpeedTable.
#define QF_PTZSPEEDPARAM_FIELDS(F)                       \
    F(int32_t, PanStepPeriod, 0)                         \
    F(int32_t, TiltStepPeriod, 0)                        \
    F(std::vector<PTZStageToSpeedParam>, SpeedList, )    \
    F(int32_t, PanGotoMaxSpeed, 0)                       \
    F(int32_t, TiltGotoMaxSpeed, 0)                      \
    F(int32_t, MinSpeed, 0)                              \
    F(int32_t, MaxSpeed, 0)                              \
    F(bool, Enable, false)

class PTZSpeedParam : public DomainRecord<254> {
public:
    QF_RECORD_FIELDS(PTZSpeedParam, QF_PTZSPEEDPARAM_FIELDS)
};

// Puts a magnification above a list of stage rows, so the same stage can appear under several
// magnifications with different speeds.
#define QF_MAGNIFYPTSPEEDPARAM_FIELDS(F) \
    F(int32_t, Magnify, 0)               \
    F(std::vector<PTZStageToSpeedParam>, PTZStageToSpeedParamList, )

class MagnifyPTSpeedParam : public DomainRecord<1879> {
public:
    QF_RECORD_FIELDS(MagnifyPTSpeedParam, QF_MAGNIFYPTSPEEDPARAM_FIELDS)
};

// Three magnifications with eight stages each make 3 entries of 8 rows, 24 rows in all. Finding a
// speed takes two searches, first by Magnify and then by Stage, and either can end without a match
// because the lists may be empty.
#define QF_PTSPEEDTABLE_FIELDS(F) \
    F(int32_t, SpeedType, 0)      \
    F(std::vector<MagnifyPTSpeedParam>, MagnifyPTSpeedParamList, )

class PTSpeedTable : public DomainRecord<1880> {
public:
    QF_RECORD_FIELDS(PTSpeedTable, QF_PTSPEEDTABLE_FIELDS)
};

// Range abilities; Enable says whether the ability exists.

#define QF_TRACEABILITYPARAM_FIELDS(F) \
    F(int32_t, TraceMaxSecond, 0)      \
    F(int32_t, TraceMaxCmdNum, 0)      \
    F(int32_t, TraceBeginID, 0)        \
    F(int32_t, TraceEndID, 0)          \
    F(bool, Enable, false)

// A new record has both ids at 0, which reads like a range from 0 to 0. Test Enable before using
// the range.
class TraceAbilityParam : public DomainRecord<358> {
public:
    QF_RECORD_FIELDS(TraceAbilityParam, QF_TRACEABILITYPARAM_FIELDS)
};

// TourMaxPresetNum limits presets, not tours. Unlike ScanAbilityParam, which has MaxScanNum beside
// its range, this record has no field for the number of tours.
#define QF_TOURABILITYPARAM_FIELDS(F) \
    F(int32_t, TourMaxPresetNum, 0)   \
    F(int32_t, TourBeginID, 0)        \
    F(int32_t, TourEndID, 0)          \
    F(bool, Enable, false)

class TourAbilityParam : public DomainRecord<357> {
public:
    QF_RECORD_FIELDS(TourAbilityParam, QF_TOURABILITYPARAM_FIELDS)
};

#define QF_SCANABILITYPARAM_FIELDS(F) \
    F(int32_t, MaxScanNum, 0)         \
    F(int32_t, ScanBeginID, 0)        \
    F(int32_t, ScanEndID, 0)          \
    F(bool, Enable, false)

class ScanAbilityParam : public DomainRecord<302> {
public:
    QF_RECORD_FIELDS(ScanAbilityParam, QF_SCANABILITYPARAM_FIELDS)
};

// The id range and the number of presets are separate values: a range of 1 to 255 can stand beside
// a MaxPresetNum of 128, so do not work out one from the other.
#define QF_PRESETPOSABILITYPARAM_FIELDS(F) \
    F(int32_t, IDRangeFrom, 0)             \
    F(int32_t, IDRangeTo, 0)               \
    F(int32_t, MaxPresetNum, 0)            \
    F(bool, Enable, false)

class PresetPosAbilityParam : public DomainRecord<1883> {
public:
    QF_RECORD_FIELDS(PresetPosAbilityParam, QF_PRESETPOSABILITYPARAM_FIELDS)
};

// Angle and position abilities.

#define QF_TILTANGLEDISPLAYPARAM_FIELDS(F) \
    F(int32_t, MotorTiltMinAngle, 0)       \
    F(int32_t, MotorTiltMaxAngle, 0)       \
    F(int32_t, DisplayTiltMinAngle, 0)     \
    F(int32_t, DisplayTiltMaxAngle, 0)

// Holds two ranges for the tilt axis, one for the motor and one for the display. The angles are
// signed, so a range may start below zero. In a new record each range is 0 to 0; code that scales
// one range to the other must handle a width of 0 before dividing.
class TiltAngleDisplayParam : public DomainRecord<1881> {
public:
    QF_RECORD_FIELDS(TiltAngleDisplayParam, QF_TILTANGLEDISPLAYPARAM_FIELDS)
};

// The matching number, VerticalMaxPositionNum, is not in this record but directly in
// PTZAbilityParam.
#define QF_VERTICALMAXPOSITIONPARAM_FIELDS(F) \
    F(int32_t, VerticalMaxPositionMost, 0)    \
    F(int32_t, VerticalMaxPositionMore, 0)

class VerticalMaxPositionParam : public DomainRecord<1882> {
public:
    QF_RECORD_FIELDS(VerticalMaxPositionParam, QF_VERTICALMAXPOSITIONPARAM_FIELDS)
};

// On/off abilities: one flag each, under the same field name.
#define QF_PTZONOFFABILITY_FIELDS(F) \
    F(bool, Enable, false)

// The seven on/off records use the same field list, so a field added to it appears in all seven. A
// field for one of them needs a list of its own. They stay separate classes with different record
// numbers, so one cannot be passed by mistake where another is expected.
class GuardPosAbilityParam : public DomainRecord<1884> {
public:
    QF_RECORD_FIELDS(GuardPosAbilityParam, QF_PTZONOFFABILITY_FIELDS)
};

class InfraredLampAbilityParam : public DomainRecord<1885> {
public:
    QF_RECORD_FIELDS(InfraredLampAbilityParam, QF_PTZONOFFABILITY_FIELDS)
};

class DueNorthAbilityParam : public DomainRecord<1886> {
public:
    QF_RECORD_FIELDS(DueNorthAbilityParam, QF_PTZONOFFABILITY_FIELDS)
};

class TimerAbilityParam : public DomainRecord<1887> {
public:
    QF_RECORD_FIELDS(TimerAbilityParam, QF_PTZONOFFABILITY_FIELDS)
};

class ThreeDimensionalPositionAbilityParam : public DomainRecord<1888> {
public:
    QF_RECORD_FIELDS(ThreeDimensionalPositionAbilityParam, QF_PTZONOFFABILITY_FIELDS)
};

class BrushParam : public DomainRecord<417> {
public:
    QF_RECORD_FIELDS(BrushParam, QF_PTZONOFFABILITY_FIELDS)
};

class LightParam : public DomainRecord<418> {
public:
    QF_RECORD_FIELDS(LightParam, QF_PTZONOFFABILITY_FIELDS)
};

// Pairs a protocol number with its name. The field PTZProtocol of the records in PtzRecords.h is a
// plain int32_t, not this record.
#define QF_PTZPROTOCOL_FIELDS(F) \
    F(int32_t, ProtocolId, 0)    \
    F(std::string, ProtocolName, "")

class PTZProtocol : public DomainRecord<250> {
public:
    QF_RECORD_FIELDS(PTZProtocol, QF_PTZPROTOCOL_FIELDS)
};

// Where both names are the same, the first is the type and the second the field. The parts are
// held by value, so each exists even if the device reported nothing for it. The speed, range,
// preset and on/off parts then show Enable false. The magnification, speed table, tilt angle and
// vertical position parts have no such flag and show zeros or empty lists, which cannot be told
// from reported zeros.
#define QF_PTZABILITYPARAM_FIELDS(F)                                                 \
    F(MaxOpticalMagnificationParam, MaxOpticalMagnificationParam, )                  \
    F(std::vector<PTZOSDParam>, PTZOSDParamList, )                                   \
    F(PTZSpeedParam, PTZSpeedParam, )                                                \
    F(TraceAbilityParam, TraceAbilityParam, )                                        \
    F(TourAbilityParam, TourAbilityParam, )                                          \
    F(ScanAbilityParam, ScanAbilityParam, )                                          \
    F(PTSpeedTable, PTSpeedTable, )                                                  \
    F(TiltAngleDisplayParam, TiltAngleDisplayParam, )                                \
    F(VerticalMaxPositionParam, VerticalMaxPositionParam, )                          \
    F(PresetPosAbilityParam, PresetPosAbilityParam, )                                \
    F(GuardPosAbilityParam, GuardPosAbilityParam, )                                  \
    F(InfraredLampAbilityParam, InfraredLampAbilityParam, )                          \
    F(DueNorthAbilityParam, DueNorthAbilityParam, )                                  \
    F(TimerAbilityParam, TimerAbilityParam, )                                        \
    F(ThreeDimensionalPositionAbilityParam, ThreeDimensionalPositionAbilityParam, )  \
    F(int32_t, VerticalMaxPositionNum, 0)                                            \
    F(std::vector<PTZProtocol>, PTZProtocolList, )                                   \
    F(BrushParam, BrushParam, )                                                      \
    F(LightParam, LightParam, )

class PTZAbilityParam : public DomainRecord<238> {
public:
    QF_RECORD_FIELDS(PTZAbilityParam, QF_PTZABILITYPARAM_FIELDS)
};
