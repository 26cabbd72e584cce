#pragma once
// Byte buffer in which headers, bodies, whole messages and received commands are built.
// allocate() sizes it and append() refuses what does not fit; only a reader that takes bytes
// as they arrive grows it (grow()), so that its memory follows the bytes actually received.
// A buffer may also refer to bytes that it does not own (refer()), to hand a part of another
// buffer to a reader without copying it.

#include <cstddef>
#include <cstdint>

class ByteBuffer {
public:
    ByteBuffer() = default;
    ~ByteBuffer();
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    // n <= 0 -> false, buffer unchanged. Otherwise the storage holds n zero bytes, the read
    // pointer is its start and the length is 0; whatever the buffer held is gone.
    bool allocate(int n);
    // Enlarges owned storage to n bytes, keeping its bytes, length and read position; the
    // added bytes are zero. n at most the capacity -> true, unchanged. False (buffer unchanged)
    // when the storage cannot be enlarged or the buffer refers to bytes it does not own.
    bool grow(int n);
    // Refers to n bytes owned elsewhere (which must outlive this use of the buffer): readers
    // see them, nothing can be appended, and releasing the buffer leaves them alone.
    void refer(const uint8_t* bytes, int n);
    bool append(const void* bytes, int n);
    // The value's bytes as they lie in memory; callers wanting network order convert first.
    bool appendInt32(int32_t value);
    bool appendInt16(int16_t value);
    bool appendBuffer(const ByteBuffer& other);

    int getLength() const { return m_length; }
    int getCapacity() const { return m_capacity; }
    uint8_t* getReadPointer() const { return m_readPointer; }
    // Storage start; readers that fill the storage directly record the count with setLength.
    uint8_t* data() const { return m_data; }
    void setLength(int n);
    void release();

private:
    uint8_t* m_data = nullptr;
    uint8_t* m_readPointer = nullptr;
    int m_capacity = 0;
    int m_length = 0;
    bool m_owned = true;
};
