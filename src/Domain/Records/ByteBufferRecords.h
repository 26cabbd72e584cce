#pragma once
// Records that own a block of raw bytes: DataBuffer (the bytes of a file read, a snapshot
// picture) and ComData (bytes for a serial port). They travel only in the binary command
// bodies: no XML form, no factory entry, no list record.

#include "Domain/DomainRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The byte block and its length, shared by both records.
//
// setData stores a copy of the bytes. It refuses (false, record unchanged) a null source,
// a length below 1 and a length above kMaxLength. The held block is reused while the new
// bytes fit into the length last stored (the record keeps no other capacity); otherwise a
// new block is allocated, and if that fails the record is left empty (no block, length 0).
// The source may lie inside the record's own block. Copying and assignment go through
// setData, so assigning an empty record leaves the target as it was.
class ByteBlockRecord : public BaseDomain {
public:
    // No command body carries more: the longest body the transport accepts.
    static constexpr int32_t kMaxLength = 32 * 1024 * 1024;

    bool setData(const uint8_t* bytes, int32_t length);
    // Takes the bytes of the vector without copying them (a received body's bytes are
    // moved in, not copied again). Refuses (false, record unchanged) an empty vector and
    // one longer than kMaxLength.
    bool adopt(std::vector<uint8_t>&& bytes);
    // Null while the record is empty.
    const uint8_t* getData() const;
    int32_t getLength() const { return m_length; }

    // How blocks are obtained: a new[] block of the size, or null when there is none.
    // Tests replace it to see a failed allocation; the previous one is returned.
    using Allocator = uint8_t* (*)(std::size_t size);
    static Allocator setAllocator(Allocator allocator);

protected:
    ByteBlockRecord() = default;
    ByteBlockRecord(const ByteBlockRecord& other);
    ByteBlockRecord& operator=(const ByteBlockRecord& other);
    ~ByteBlockRecord() override;

private:
    uint8_t* block();

    int32_t m_length = 0;
    std::unique_ptr<uint8_t[]> m_data;  // the bytes stored by setData
    std::vector<uint8_t> m_adopted;     // or the bytes taken by adopt, while m_data is null
};

class DataBuffer : public DomainRecord<416, ByteBlockRecord> {};

class ComData : public DomainRecord<80, ByteBlockRecord> {};
