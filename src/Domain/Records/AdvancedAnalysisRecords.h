/*
 * Splits the settings into two independent records: AdvancedAbility tells which ones are offered
 * and within what limits, and AdvancedParam holds the chosen values. Neither refers to the other,
 * so code that must respect the limits has to read both.
 */
#pragma once
// Settings that serve every analysis rule of a camera: the scene and the camera's
// geometry, checks of the picture's quality (shake, noise, contrast, periodic motion)
// and the calibration of sizes in the picture. AdvancedParam raises no event: it has no
// IntelligentEvent part.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AnalysisGeometryRecords.h"

#include <cstdint>
#include <vector>

// Many settings have an Enable flag with a Min and Max beside it; others have only the flag. The
// unit texts hold at most 9 bytes plus the terminator: their setters return false and keep the old
// text for a null pointer or a longer one, so a 10-byte unit is refused.
#define QF_ADVANCEDABILITY_FIELDS(F)          \
    F(bool, enable, false)                    \
    F(int32_t, LibId, 0)                      \
    F(bool, SceneEnable, false)               \
    F(int32_t, SceneMin, 0)                   \
    F(int32_t, SceneMax, 0)                   \
    F(bool, HightEnable, false)               \
    F(bool, AngleEnable, false)               \
    F(bool, FOVEnable, false)                 \
    F(bool, PixelToRealSizeEnable, false)     \
    F(bool, RealSizeEnable, false)            \
    F(bool, SegmentLayTypeEnable, false)      \
    F(bool, SegmentEnable, false)             \
    F(bool, CameraShakeEnable, false)         \
    F(int32_t, CameraShakeMin, 0)             \
    F(int32_t, CameraShakeMax, 0)             \
    F(bool, HighNoiseEnable, false)           \
    F(int32_t, HighNoiseMin, 0)               \
    F(int32_t, HighNoiseMax, 0)               \
    F(bool, LowContrastEnable, false)         \
    F(int32_t, LowContrastMin, 0)             \
    F(int32_t, LowContrastMax, 0)             \
    F(bool, PeriodMotionEnable, false)        \
    F(int32_t, PeriodMotionMin, 0)            \
    F(int32_t, PeriodMotionMax, 0)            \
    F(bool, PeriodMotionTimeEnable, false)    \
    F(int32_t, PeriodMotionTimeMin, 0)        \
    F(int32_t, PeriodMotionTimeMax, 0)        \
    F(FixedText<9>, SceneUnit, "")            \
    F(FixedText<9>, HightUnit, "")            \
    F(FixedText<9>, AngleUnit, "")            \
    F(FixedText<9>, FOVUnit, "")              \
    F(FixedText<9>, RealSizeUnit, "")         \
    F(FixedText<9>, PeriodMotionTimeUnit, "")

class AdvancedAbility : public DomainRecord<2004> {
public:
    QF_RECORD_FIELDS(AdvancedAbility, QF_ADVANCEDABILITY_FIELDS)
};

// The setters store whatever they are given. With SceneMin 1 and SceneMax 50 in the ability
// record, setScene(60) still stores 60. Setting PixelToRealSizeList replaces the whole list, and
// its getter gives a read-only reference.
#define QF_ADVANCEDPARAM_FIELDS(F)    \
    F(int32_t, Scene, 0)              \
    F(int32_t, Hight, 0)              \
    F(float, Angle, 0.0f)             \
    F(float, FOV, 0.0f)               \
    F(int32_t, CameraShake, 0)        \
    F(int32_t, HighNoise, 0)          \
    F(int32_t, LowContrast, 0)        \
    F(int32_t, PeriodMotion, 0)       \
    F(int32_t, PeriodMotionTime, 0)   \
    F(std::vector<PixelToRealSize>, PixelToRealSizeList, )

class AdvancedParam : public DomainRecord<2005> {
public:
    QF_RECORD_FIELDS(AdvancedParam, QF_ADVANCEDPARAM_FIELDS)
};
