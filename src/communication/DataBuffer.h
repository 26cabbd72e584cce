#pragma once
// Byte-holding records carried by the binary command bodies: DataBuffer (a file-data pack's
// bytes, a snapshot picture) and ComData (bytes for a serial port). Both keep a length and an
// owned byte array; setting bytes fails for a null source or a count below 1, and assignment
// copies through setData, so assigning an empty buffer leaves the target as it was.

#include "Domain/BaseDomain.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

template <int Type>
class ByteRecord : public BaseDomain {
public:
    static constexpr int kDomainType = Type;
    ByteRecord() { m_domainType = Type; }
    ByteRecord(const ByteRecord& other) : BaseDomain(other)
    {
        m_domainType = Type;
        setData(other.getData(), other.getLength());
    }
    ByteRecord& operator=(const ByteRecord& other)
    {
        if (this != &other)
            setData(other.getData(), other.getLength());
        return *this;
    }

    bool setData(const uint8_t* bytes, int n)
    {
        if (bytes == nullptr || n < 1)
            return false;
        if (m_bytes.size() < static_cast<size_t>(n))
            m_bytes.assign(static_cast<size_t>(n), 0);
        std::memcpy(m_bytes.data(), bytes, static_cast<size_t>(n));
        m_length = n;
        return true;
    }
    // Takes the bytes of the vector without copying them; false (nothing changed) when it is
    // empty or longer than a length can count.
    bool adopt(std::vector<uint8_t>&& bytes)
    {
        if (bytes.empty() || bytes.size() > 0x7FFFFFFFu)
            return false;
        m_length = static_cast<int>(bytes.size());
        m_bytes = std::move(bytes);
        return true;
    }
    int getLength() const { return m_length; }
    const uint8_t* getData() const { return m_length > 0 ? m_bytes.data() : nullptr; }

private:
    int m_length = 0;
    std::vector<uint8_t> m_bytes;
};

class DataBuffer : public ByteRecord<416> {};
class ComData : public ByteRecord<80> {};
