#pragma once
// The shapes with which the rules of intelligent video analysis are drawn on a camera's
// picture: a polygon of corners, a line segment, a grid of cells with a byte mask, and a
// calibration entry that ties a segment in the picture to a real size.

#include "Domain/DomainRecord.h"
#include "Domain/Records/ByteBufferRecords.h"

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

// The bytes of a cell mask, owned alone, with their count. Copying copies the bytes into
// a block of the copy's own; a copy of an empty mask empties the target.
class CellMaskBytes {
public:
    // No command body carries more.
    static constexpr int32_t kMaxLength = ByteBlockRecord::kMaxLength;

    CellMaskBytes() = default;
    CellMaskBytes(const CellMaskBytes& other);
    CellMaskBytes& operator=(const CellMaskBytes& other);
    ~CellMaskBytes() = default;

    // Stores a copy of `length` bytes from `bytes`: 0, or -4 (see DetectionAreaV2).
    int32_t store(const uint8_t* bytes, int32_t length);
    // Null while no byte is held.
    const uint8_t* data() const { return m_bytes.get(); }
    int32_t length() const { return m_length; }

private:
    std::unique_ptr<uint8_t[]> m_bytes;
    int32_t m_length = 0;
};

// The picture as a grid of cells, with a mask of bytes that marks the cells taking part;
// the layout of the mask is the device's.
#define QF_DETECTIONAREAV2_FIELDS(F) \
    F(int32_t, WidthCellNumber, 0)   \
    F(int32_t, HighCellNumber, 0)

class DetectionAreaV2 : public DomainRecord<96> {
public:
    QF_RECORD_FIELDS(DetectionAreaV2, QF_DETECTIONAREAV2_FIELDS)

    // Stores a copy of `length` bytes from `data` as the mask and answers 0. A held block
    // of exactly that length is reused and overwritten; otherwise a new block replaces it,
    // and length 0 leaves an empty mask (no block). Answers -4, record unchanged, for a
    // null source, a negative length or one above kMaxDataLength; -4 with an empty mask
    // (no block, length 0) when no block can be obtained.
    int32_t setData(const uint8_t* data, int32_t length) { return m_Data.store(data, length); }
    // The mask, null while it is empty; Data and DataLength change only through setData
    // and assignment.
    const uint8_t* getData() const { return m_Data.data(); }
    int32_t getDataLength() const { return m_Data.length(); }

    static constexpr int32_t kMaxDataLength = CellMaskBytes::kMaxLength;

protected:
    CellMaskBytes m_Data;  // the mask bytes and DataLength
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
