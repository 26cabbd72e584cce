/*
 * Manages one block of bytes that is either owned, from calloc, or borrowed through refer(). The
 * ownership flag decides whether the block may be appended to, grown or freed. release() goes back
 * to the empty state, from which allocate() or refer() starts afresh.
 */
#include "communication/ByteBuffer.h"

#include <cstdlib>
#include <cstring>

ByteBuffer::~ByteBuffer() { release(); }

bool ByteBuffer::allocate(int n)
{
    if (n <= 0)
        return false;
    // A block of the same size is reused, but cleared, so old bytes do not show through.
    if (m_data != nullptr && m_owned && m_capacity == n) {
        std::memset(m_data, 0, static_cast<size_t>(n));
    } else {
        release();
        m_data = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(n), 1));
        if (m_data == nullptr)
            return false;
        m_capacity = n;
    }
    m_readPointer = m_data;
    m_length = 0;
    return true;
}

bool ByteBuffer::grow(int n)
{
    if (m_data == nullptr || !m_owned)
        return false;
    if (n <= m_capacity)
        return true;
    // realloc may move the block, so the read position is kept as an offset and rebuilt.
    const ptrdiff_t readOffset = m_readPointer - m_data;
    auto* larger = static_cast<uint8_t*>(std::realloc(m_data, static_cast<size_t>(n)));
    if (larger == nullptr)
        return false;
    // realloc leaves added bytes undefined: growing from 4 to 10 clears the last 6.
    std::memset(larger + m_capacity, 0, static_cast<size_t>(n - m_capacity));
    m_data = larger;
    m_readPointer = larger + readOffset;
    m_capacity = n;
    return true;
}

void ByteBuffer::refer(const uint8_t* bytes, int n)
{
    release();
    if (bytes == nullptr || n <= 0)
        return;
    // Never written through: append() and grow() refuse a buffer that does not own its bytes.
    m_data = const_cast<uint8_t*>(bytes);
    m_readPointer = m_data;
    m_capacity = n;
    m_length = n;
    m_owned = false;
}

bool ByteBuffer::append(const void* bytes, int n)
{
    // The room is found by subtraction, since length + n could overflow: capacity 10 with length 8
    // takes at most 2.
    if (bytes == nullptr || m_data == nullptr || !m_owned || n < 0 || n > m_capacity - m_length)
        return false;
    if (n > 0)
        std::memcpy(m_data + m_length, bytes, static_cast<size_t>(n));
    m_length += n;
    return true;
}

bool ByteBuffer::appendInt32(int32_t value) { return append(&value, sizeof value); }

bool ByteBuffer::appendInt16(int16_t value) { return append(&value, sizeof value); }

bool ByteBuffer::appendBuffer(const ByteBuffer& other)
{
    if (other.m_data == nullptr)
        return false;
    return append(other.m_readPointer, other.m_length);
}

void ByteBuffer::setLength(int n)
{
    if (n < 0)
        n = 0;
    m_length = n < m_capacity ? n : m_capacity;
}

void ByteBuffer::release()
{
    if (m_owned)
        std::free(m_data);
    m_data = nullptr;
    m_readPointer = nullptr;
    m_capacity = 0;
    m_length = 0;
    // An empty buffer counts as owned; freeing its null pointer does nothing.
    m_owned = true;
}
