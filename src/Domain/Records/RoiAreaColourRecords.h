#pragma once
// Regions of interest of a camera's streams, and two building blocks other records
// reuse: a rectangle and a colour with an alpha value.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_AREAPARAM_FIELDS(F) \
    F(int32_t, TopX, 0)        \
    F(int32_t, TopY, 0)        \
    F(int32_t, Width, 0)       \
    F(int32_t, Height, 0)

class AreaParam : public DomainRecord<29> {
public:
    QF_RECORD_FIELDS(AreaParam, QF_AREAPARAM_FIELDS)
};

// Not RGBColor: this colour has an alpha value and other field names.
#define QF_COLORPARAM_FIELDS(F) \
    F(int32_t, Red, 0)          \
    F(int32_t, Green, 0)        \
    F(int32_t, Blue, 0)         \
    F(int32_t, Alpha, 0)

class ColorParam : public DomainRecord<79> {
public:
    QF_RECORD_FIELDS(ColorParam, QF_COLORPARAM_FIELDS)
};

#define QF_ROIINFOPARAM_FIELDS(F) \
    F(std::string, Name, "")      \
    F(int32_t, StreamID, 0)       \
    F(int32_t, IndexID, 0)        \
    F(bool, EnableFlag, false)    \
    F(int32_t, ROILevel, 0)       \
    F(AreaParam, AreaParam, )

class ROIInfoParam : public DomainRecord<295> {
public:
    QF_RECORD_FIELDS(ROIInfoParam, QF_ROIINFOPARAM_FIELDS)
};

#define QF_CAMERAROIINFOPARAM_FIELDS(F)              \
    F(std::vector<ROIInfoParam>, ROIInfoParamList, ) \
    F(int32_t, ChannelID, 0)

class CameraROIInfoParam : public DomainRecord<421> {
public:
    QF_RECORD_FIELDS(CameraROIInfoParam, QF_CAMERAROIINFOPARAM_FIELDS)
};
