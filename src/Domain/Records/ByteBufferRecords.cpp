/*
 * Stores the raw bytes behind DataBuffer and ComData. The bytes lie either in an allocated block,
 * filled by setData, or in a vector taken over by adopt; block() picks the one in use, and storing
 * into one form releases the other.
 */
#include "Domain/Records/ByteBufferRecords.h"

#include "DomainXml/DomainRegistrar.h"

#include <atomic>
#include <cstring>
#include <new>

namespace {

uint8_t* byteBufferAllocate(std::size_t size)
{
    return new (std::nothrow) uint8_t[size];
}

std::atomic<ByteBlockRecord::Allocator> byteBufferAllocator{&byteBufferAllocate};

} // namespace

ByteBlockRecord::Allocator ByteBlockRecord::setAllocator(Allocator allocator)
{
    return byteBufferAllocator.exchange(allocator != nullptr ? allocator : &byteBufferAllocate);
}

ByteBlockRecord::ByteBlockRecord(const ByteBlockRecord& other) : BaseDomain(other)
{
    setData(other.getData(), other.getLength());
}

ByteBlockRecord& ByteBlockRecord::operator=(const ByteBlockRecord& other)
{
    if (this != &other)
        setData(other.getData(), other.getLength());
    return *this;
}

ByteBlockRecord::~ByteBlockRecord() = default;

// The allocated block wins; otherwise the length decides, since an empty record must answer null
// whatever the vector's data() gives.
uint8_t* ByteBlockRecord::block()
{
    if (m_data)
        return m_data.get();
    return m_length > 0 ? m_adopted.data() : nullptr;
}

// The cast is sound because block() changes no member.
const uint8_t* ByteBlockRecord::getData() const
{
    return const_cast<ByteBlockRecord*>(this)->block();
}

bool ByteBlockRecord::adopt(std::vector<uint8_t>&& bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(kMaxLength))
        return false;
    m_data.reset();
    // The length is read before the move, which takes the vector's contents away.
    m_length = static_cast<int32_t>(bytes.size());
    m_adopted = std::move(bytes);
    return true;
}

bool ByteBlockRecord::setData(const uint8_t* bytes, int32_t length)
{
    if (bytes == nullptr || length < 1 || length > kMaxLength)
        return false;
    const std::size_t size = static_cast<std::size_t>(length);
    // Fitting is measured against m_length, not the block's real size: after 100 bytes and then
    // 40, storing 60 allocates anew.
    if (block() != nullptr && length <= m_length) {
        std::memmove(block(), bytes, size);  // the source may be this very block
        m_length = length;
        return true;
    }
    // The new block is filled before the old one goes, which may be the source.
    std::unique_ptr<uint8_t[]> fresh(byteBufferAllocator.load()(size));
    if (!fresh) {
        m_data.reset();
        // Swapping with a temporary frees the vector's memory, which clear() would keep.
        std::vector<uint8_t>().swap(m_adopted);
        m_length = 0;
        return false;
    }
    std::memcpy(fresh.get(), bytes, size);
    m_data = std::move(fresh);
    std::vector<uint8_t>().swap(m_adopted);
    m_length = length;
    return true;
}

// Neither record has a factory entry: they travel only in the binary command bodies.
void registerByteBufferRecords(DomainRegistrar&) {}
