#pragma once
// Makes every allocation of a record's byte block fail while it lives (the byte-buffer
// records and the cell mask of a detection area obtain their blocks from one allocator).

#include "Domain/Records/ByteBufferRecords.h"

#include <cstddef>
#include <cstdint>

class ByteAllocationFails {
public:
    ByteAllocationFails() : m_previous(ByteBlockRecord::setAllocator([](std::size_t) -> uint8_t* { return nullptr; })) {}
    ~ByteAllocationFails() { ByteBlockRecord::setAllocator(m_previous); }
    ByteAllocationFails(const ByteAllocationFails&) = delete;
    ByteAllocationFails& operator=(const ByteAllocationFails&) = delete;

private:
    ByteBlockRecord::Allocator m_previous;
};
