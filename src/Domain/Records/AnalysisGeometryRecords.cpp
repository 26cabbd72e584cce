#include "Domain/Records/AnalysisGeometryRecords.h"

#include "DomainXml/DomainRegistrar.h"

#include <cstring>

CellMaskBytes::CellMaskBytes(const CellMaskBytes& other)
{
    store(other.data(), other.length());
}

CellMaskBytes& CellMaskBytes::operator=(const CellMaskBytes& other)
{
    if (this == &other)
        return *this;
    if (other.data() != nullptr) {
        store(other.data(), other.length());
    } else {
        m_bytes.reset();
        m_length = 0;
    }
    return *this;
}

int32_t CellMaskBytes::store(const uint8_t* bytes, int32_t length)
{
    if (bytes == nullptr || length < 0 || length > kMaxLength)
        return -4;
    if (length == 0) {
        m_bytes.reset();
        m_length = 0;
        return 0;
    }
    const std::size_t size = static_cast<std::size_t>(length);
    if (m_bytes && length == m_length) {
        std::memmove(m_bytes.get(), bytes, size);  // the source may be this very block
        return 0;
    }
    // The new block is filled before the old one goes, which may hold the source.
    std::unique_ptr<uint8_t[]> fresh(ByteBlockRecord::allocate(size));
    if (!fresh) {
        m_bytes.reset();
        m_length = 0;
        return -4;
    }
    std::memcpy(fresh.get(), bytes, size);
    m_bytes = std::move(fresh);
    m_length = length;
    return 0;
}

// PolygonArea and PixelToRealSize exist only inside the records that hold them.
void registerAnalysisGeometryRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, DetectionAreaV2);
    QF_REGISTER_RECORD(registrar, LineCross);
}
