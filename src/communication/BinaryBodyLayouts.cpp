/*
 * Turns the four layout structs into body bytes and back. Each writer works out the exact total,
 * then a LayoutWriter allocates it and appends the fields; each reader walks the body with a
 * LayoutReader and fills a local struct. Both helpers keep a flag that, once false, turns the
 * later steps into no-ops, so the functions run straight through and test ok() at the end. The
 * caller's struct is assigned only after a read has fully succeeded, and bytes after the last
 * field are ignored.
 */
#include "communication/BinaryBodyLayouts.h"

#include "communication/BigEndian.h"
#include "communication/ByteBuffer.h"

#include <climits>
#include <cstring>

namespace {

// Appends in layout order into a buffer allocated at the total size.
class LayoutWriter {
public:
    // The size is compared before it is narrowed, because allocate() takes an int. A total that
    // passes also means that each length inside the layout fits its signed 32-bit word.
    LayoutWriter(ByteBuffer& out, unsigned long long size)
        : m_out(out), m_ok(size > 0 && size <= INT_MAX && out.allocate(static_cast<int>(size)))
    {
    }
    void word(int32_t v)
    {
        uint8_t b[4];
        be::writeU32(b, static_cast<uint32_t>(v));
        bytes(b, 4);
    }
    void byte(uint8_t v) { bytes(&v, 1); }
    void bytes(const void* p, size_t n)
    {
        // An empty text or block is skipped: data() of an empty vector may be null, and append()
        // refuses null.
        if (m_ok && n > 0)
            m_ok = m_out.append(p, static_cast<int>(n));
    }
    bool ok() const { return m_ok; }

private:
    ByteBuffer& m_out;
    bool m_ok;
};

// Reads in layout order; every read checks the bytes left first.
class LayoutReader {
public:
    // A null body counts as zero bytes and as failed from the start, so it is never dereferenced.
    LayoutReader(const uint8_t* body, uint32_t length) : m_p(body), m_left(body != nullptr ? length : 0), m_ok(body != nullptr) {}
    uint32_t word()
    {
        if (!need(4))
            return 0;
        const uint32_t v = be::readU32(m_p);
        skip(4);
        return v;
    }
    uint8_t byte()
    {
        if (!need(1))
            return 0;
        const uint8_t v = *m_p;
        skip(1);
        return v;
    }
    // Points into the body itself, without a copy, so the result is good only while the body's
    // bytes live. Null after a failure; take(0) on a good reader is not null.
    const uint8_t* take(uint32_t n)
    {
        if (!need(n))
            return nullptr;
        const uint8_t* p = m_p;
        skip(n);
        return p;
    }
    bool ok() const { return m_ok; }

private:
    // A failure sticks. With 5 bytes, the first word leaves 1, the second needs 4 and clears the
    // flag, and from then on reads answer 0 or null without moving.
    bool need(uint64_t n)
    {
        if (m_ok && n > m_left)
            m_ok = false;
        return m_ok;
    }
    void skip(uint32_t n)
    {
        m_p += n;
        m_left -= n;
    }
    const uint8_t* m_p;
    uint32_t m_left;
    bool m_ok;
};

// Four bytes "UP", zero, "x" give "UP"; without a zero byte all n bytes are taken. The reader has
// already moved past the full announced length, so the cut does not shift later fields.
std::string textUpToZero(const uint8_t* p, uint32_t n)
{
    const void* zero = n > 0 ? std::memchr(p, 0, n) : nullptr;
    const size_t len = zero != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - p) : n;
    return std::string(reinterpret_cast<const char*>(p), len);
}

} // namespace

bool writePtzOperationLayout(const PtzOperationLayout& in, ByteBuffer& out)
{
    // 16 is the four words (code, camera, two lengths): "UP" and "A" make 16 + 2 + 1 = 19 bytes.
    LayoutWriter w(out, 16ULL + in.operation.size() + in.name.size());
    w.word(in.code);
    w.word(in.cameraId);
    w.word(static_cast<int32_t>(in.operation.size()));
    w.bytes(in.operation.data(), in.operation.size());
    w.word(static_cast<int32_t>(in.name.size()));
    w.bytes(in.name.data(), in.name.size());
    return w.ok();
}

bool writeFileReadDataLayout(const FileReadDataLayout& in, ByteBuffer& out)
{
    // 9 is two words and the flag byte, so the code starts at offset 5 and the data at offset 9.
    LayoutWriter w(out, 9ULL + in.data.size());
    w.word(static_cast<int32_t>(in.data.size()));
    w.byte(in.flag);
    w.word(in.code);
    w.bytes(in.data.data(), in.data.size());
    return w.ok();
}

bool writeSnapshotLayout(const SnapshotLayout& in, ByteBuffer& out)
{
    if (in.picture.empty())
        return false;
    LayoutWriter w(out, 8ULL + in.picture.size());
    w.word(static_cast<int32_t>(in.picture.size()));
    w.word(in.code);
    w.bytes(in.picture.data(), in.picture.size());
    return w.ok();
}

bool writeComWriteLayout(const ComWriteLayout& in, ByteBuffer& out)
{
    if (in.data.empty())
        return false;
    LayoutWriter w(out, 12ULL + in.data.size());
    w.word(static_cast<int32_t>(in.data.size()));
    w.bytes(in.data.data(), in.data.size());
    w.word(in.value1);
    w.word(in.value2);
    return w.ok();
}

bool readPtzOperationLayout(const uint8_t* body, uint32_t length, PtzOperationLayout& out)
{
    LayoutReader r(body, length);
    PtzOperationLayout v;
    v.code = static_cast<int32_t>(r.word());
    v.cameraId = static_cast<int32_t>(r.word());
    const uint32_t l1 = r.word();
    const uint8_t* text = r.take(l1);
    const uint32_t l2 = r.word();
    const uint8_t* name = r.take(l2);
    // Must come before the strings are built: after a failed read either pointer may be null while
    // its length is not zero.
    if (!r.ok())
        return false;
    v.operation = textUpToZero(text, l1);
    v.name = textUpToZero(name, l2);
    out = std::move(v);
    return true;
}

bool readFileReadDataLayout(const uint8_t* body, uint32_t length, FileReadDataLayout& out)
{
    LayoutReader r(body, length);
    FileReadDataLayout v;
    const uint32_t n = r.word();
    v.flag = r.byte();
    v.code = static_cast<int32_t>(r.word());
    const uint8_t* data = r.take(n);
    if (!r.ok())
        return false;
    v.data.assign(data, data + n);
    out = std::move(v);
    return true;
}

bool readSnapshotLayout(const uint8_t* body, uint32_t length, SnapshotLayout& out)
{
    LayoutReader r(body, length);
    SnapshotLayout v;
    const uint32_t n = r.word();
    v.code = static_cast<int32_t>(r.word());
    const uint8_t* picture = r.take(n);
    if (!r.ok() || n == 0)
        return false;
    v.picture.assign(picture, picture + n);
    out = std::move(v);
    return true;
}

bool readComWriteLayout(const uint8_t* body, uint32_t length, ComWriteLayout& out)
{
    LayoutReader r(body, length);
    ComWriteLayout v;
    const uint32_t n = r.word();
    const uint8_t* data = r.take(n);
    // The values follow the data, so their place depends on N: with N = 5 they lie at offsets 9
    // and 13 of a 17-byte body.
    v.value1 = static_cast<int32_t>(r.word());
    v.value2 = static_cast<int32_t>(r.word());
    if (!r.ok() || n == 0)
        return false;
    v.data.assign(data, data + n);
    out = std::move(v);
    return true;
}
