/*
 * Keeps the mask bytes of DetectionAreaV2 and registers the geometry records that have a factory
 * entry. Copying runs through assignment and assignment through setData, the one place that
 * obtains a block, by way of an allocator pointer shared by all records. Block and length change
 * together, so a null block goes with length 0.
 */
#include "Domain/Records/AnalysisGeometryRecords.h"

#include "DomainXml/DomainRegistrar.h"

#include <atomic>
#include <cstring>
#include <new>

namespace {

uint8_t* detectionMaskAllocate(std::size_t size)
{
    return new (std::nothrow) uint8_t[size];
}

// Atomic because the pointer is shared by all threads; it starts with the default and setAllocator
// never stores null, so setData can call it unchecked.
std::atomic<DetectionAreaV2::Allocator> detectionMaskAllocator{&detectionMaskAllocate};

} // namespace

DetectionAreaV2::Allocator DetectionAreaV2::setAllocator(Allocator allocator)
{
    return detectionMaskAllocator.exchange(allocator != nullptr ? allocator : &detectionMaskAllocate);
}

DetectionAreaV2::DetectionAreaV2(const DetectionAreaV2& other) : DomainRecord<96>(other)
{
    *this = other;
}

DetectionAreaV2& DetectionAreaV2::operator=(const DetectionAreaV2& other)
{
    if (this == &other)
        return *this;
    DomainRecord<96>::operator=(other);
    m_WidthCellNumber = other.m_WidthCellNumber;
    m_HighCellNumber = other.m_HighCellNumber;
    // An empty source is cleared here because setData refuses null and would leave the old mask in
    // place.
    if (other.m_Data) {
        setData(other.m_Data.get(), other.m_DataLength);
    } else {
        m_Data.reset();
        m_DataLength = 0;
    }
    return *this;
}

DetectionAreaV2::~DetectionAreaV2() = default;

int32_t DetectionAreaV2::setData(const uint8_t* data, int32_t length)
{
    if (data == nullptr || length < 0 || length > kMaxDataLength)
        return kSetDataFailed;
    if (length == 0) {
        m_Data.reset();
        m_DataLength = 0;
        return 0;
    }
    const std::size_t size = static_cast<std::size_t>(length);
    // Only an equal length reuses the block: over a held mask of 100 bytes, 100 new ones go in
    // place, while 99 get a new block.
    if (m_Data && length == m_DataLength) {
        std::memmove(m_Data.get(), data, size);  // the source may be this very block
        return 0;
    }
    // The new block is filled before the old one goes, which may be the source.
    std::unique_ptr<uint8_t[]> fresh(detectionMaskAllocator.load()(size));
    if (!fresh) {
        m_Data.reset();
        m_DataLength = 0;
        return kSetDataFailed;
    }
    std::memcpy(fresh.get(), data, size);
    m_Data = std::move(fresh);
    m_DataLength = length;
    return 0;
}

// PolygonArea and PixelToRealSize exist only inside the records that hold them.
void registerAnalysisGeometryRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, DetectionAreaV2);
    QF_REGISTER_RECORD(registrar, LineCross);
}
