#pragma once
// Alarm detection and event records: the motion detection abilities of a camera.

#include "Domain/DomainRecord.h"

#include <cstdint>

#define QF_MOTIONDETECTIONABILITYCONFIGURE_FIELDS(F) \
    F(int32_t, MinSensitivity, 0)                    \
    F(int32_t, MaxSensitivity, 0)                    \
    F(int32_t, MaxWidthCellNumber, 0)                \
    F(int32_t, MaxHeightCellNumber, 0)               \
    F(int32_t, DefaultSensitivity, 0)                \
    F(int32_t, DefaultWidthCellNumber, 0)            \
    F(int32_t, DefaultHeightCellNumber, 0)

class MotionDetectionAbilityConfigure : public DomainRecord<189> {
public:
    QF_RECORD_FIELDS(MotionDetectionAbilityConfigure, QF_MOTIONDETECTIONABILITYCONFIGURE_FIELDS)
};
