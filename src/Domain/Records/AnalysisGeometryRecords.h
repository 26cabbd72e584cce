#pragma once
// The shapes with which the rules of intelligent video analysis are drawn on a camera's
// picture: a polygon of corners, a line segment, a grid of cells with a byte mask, and a
// calibration entry that ties a segment in the picture to a real size.

#include "Domain/DomainRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One corner of a polygon: a plain value pair, not a record (no type number, no
// factory entry, no mapper of its own). Its XML element is "VLPoint".
class VLPoint {
public:
    VLPoint(float x = 0.0f, float y = 0.0f) : m_Xval(x), m_Yval(y) {}

    float getXval() const { return m_Xval; }
    void setXval(float value) { m_Xval = value; }
    float getYval() const { return m_Yval; }
    void setYval(float value) { m_Yval = value; }

private:
    float m_Xval;
    float m_Yval;
};

// A closed polygon. Exists only inside the records that hold it, under the child name
// the holder gives it (mostly "Region"): no factory entry, no list record. Its mapper
// builds it from XML with addPoint, one call per corner element in document order.
#define QF_POLYGONAREA_FIELDS(F) \
    F(std::vector<VLPoint>, Points, )

class PolygonArea : public DomainRecord<2036> {
public:
    QF_RECORD_FIELDS(PolygonArea, QF_POLYGONAREA_FIELDS)

    // Appends a corner after those already held; the list has no limit of its own.
    void addPoint(float x, float y) { m_Points.emplace_back(x, y); }
};

#define QF_LINECROSS_FIELDS(F)        \
    F(float, LineCrossStartX, 0.0f)   \
    F(float, LineCrossStartY, 0.0f)   \
    F(float, LineCrossEndX, 0.0f)     \
    F(float, LineCrossEndY, 0.0f)

class LineCross : public DomainRecord<165> {
public:
    QF_RECORD_FIELDS(LineCross, QF_LINECROSS_FIELDS)
};

// A picture divided into cells, with a mask of bytes marking the cells that take part.
// The mask is opaque: its layout is the device's, and nothing ties its length to the
// cell numbers. The record owns it alone; copies get their own bytes.
#define QF_DETECTIONAREAV2_FIELDS(F) \
    F(int32_t, WidthCellNumber, 0)   \
    F(int32_t, HighCellNumber, 0)

class DetectionAreaV2 : public DomainRecord<96> {
public:
    QF_RECORD_FIELDS(DetectionAreaV2, QF_DETECTIONAREAV2_FIELDS)

    // No device body carries a longer mask: the longest body the transport accepts.
    static constexpr int32_t kMaxDataLength = 32 * 1024 * 1024;

    DetectionAreaV2() = default;
    DetectionAreaV2(const DetectionAreaV2& other);
    DetectionAreaV2& operator=(const DetectionAreaV2& other);
    ~DetectionAreaV2() override;

    // What setData answers when it refuses or cannot store the mask.
    static constexpr int32_t kSetDataFailed = -4;
    // Stores a copy of `length` bytes from `data` as the mask: 0 on success, kSetDataFailed on
    // failure. Refused, record unchanged: a null source, a negative length or one above
    // kMaxDataLength. A length of 0 leaves an empty mask (no bytes, length 0). The held
    // block is reused when the length is unchanged; the source may lie inside it. When
    // a new block cannot be obtained the record is left empty (no bytes, length 0).
    int32_t setData(const uint8_t* data, int32_t length);
    // Null while the record holds no mask.
    const uint8_t* getData() const { return m_Data.get(); }
    int32_t getDataLength() const { return m_DataLength; }

    // How blocks are obtained: a new[] block of the size, or null when there is none.
    // Tests replace it to see a failed allocation; the previous one is returned.
    using Allocator = uint8_t* (*)(std::size_t size);
    static Allocator setAllocator(Allocator allocator);

protected:
    std::unique_ptr<uint8_t[]> m_Data;
    int32_t m_DataLength = 0;
};

// A segment drawn in the picture and the real size it stands for. Exists only in the
// calibration list of AdvancedParam: no factory entry, no list record.
#define QF_PIXELTOREALSIZE_FIELDS(F) \
    F(int32_t, RealSize, 0)          \
    F(int32_t, SegmentLayType, 0)    \
    F(LineCross, Segment, )

class PixelToRealSize : public DomainRecord<2035> {
public:
    QF_RECORD_FIELDS(PixelToRealSize, QF_PIXELTOREALSIZE_FIELDS)
};
