#pragma once
// Shapes drawn on a camera's picture: a grid of detection cells with its byte mask.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <memory>

#define QF_DETECTIONAREAV2_FIELDS(F) \
    F(int32_t, WidthCellNumber, 0)   \
    F(int32_t, HighCellNumber, 0)

// A picture divided into cells, with a mask of bytes marking the cells that take part.
// The mask is opaque: its layout is the device's, and nothing ties its length to the
// cell numbers. The record owns it alone; copies get their own bytes.
class DetectionAreaV2 : public DomainRecord<96> {
public:
    QF_RECORD_FIELDS(DetectionAreaV2, QF_DETECTIONAREAV2_FIELDS)

    // No device body carries a longer mask: the longest body the transport accepts.
    static constexpr int32_t kMaxDataLength = 32 * 1024 * 1024;

    DetectionAreaV2() = default;
    DetectionAreaV2(const DetectionAreaV2& other);
    DetectionAreaV2& operator=(const DetectionAreaV2& other);
    ~DetectionAreaV2() override;

    // Stores a copy of `length` bytes from `data` as the mask: 0 on success, -4 on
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
