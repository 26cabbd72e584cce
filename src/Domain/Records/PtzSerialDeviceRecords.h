#pragma once
// PTZ and serial device records: a pan, tilt and zoom position.

#include "Domain/DomainRecord.h"

#include <cstdint>

// "PanPosion" and "TiltPosion", as the device spells them.
#define QF_PTZPOINTPARAM_FIELDS(F) \
    F(int32_t, PanPosion, 0)       \
    F(int32_t, TiltPosion, 0)      \
    F(int32_t, ZoomValue, 0)       \
    F(int32_t, DZoomValue, 0)      \
    F(int32_t, DayFocusValue, 0)   \
    F(int32_t, NightFocusValue, 0)

class PTZPointParam : public DomainRecord<247> {
public:
    QF_RECORD_FIELDS(PTZPointParam, QF_PTZPOINTPARAM_FIELDS)
};
