#include "communication/ByteBuffer.h"

#include <cstring>
#include <new>

ByteBuffer::~ByteBuffer() { release(); }

bool ByteBuffer::allocate(int n)
{
    if (n <= 0)
        return false;
    if (m_data != nullptr && m_capacity == n) {
        std::memset(m_data, 0, static_cast<size_t>(n));
    } else {
        release();
        m_data = new (std::nothrow) uint8_t[static_cast<size_t>(n)]();
        if (m_data == nullptr)
            return false;
        m_capacity = n;
    }
    m_readPointer = m_data;
    m_length = 0;
    return true;
}

bool ByteBuffer::append(const void* bytes, int n)
{
    if (bytes == nullptr || m_data == nullptr || n < 0 || n > m_capacity - m_length)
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
    delete[] m_data;
    m_data = nullptr;
    m_readPointer = nullptr;
    m_capacity = 0;
    m_length = 0;
}
