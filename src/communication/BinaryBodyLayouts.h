#pragma once
// The four binary body layouts that five command numbers carry instead of XML. Every number is
// a 32-bit big-endian integer; texts and data are raw bytes without terminator. Length fields
// are unsigned and are checked against the bytes present before anything is read.
//   14006 PTZ operation:     code, CameraId, L1, text[L1], L2, name[L2]
//   15020 file read data:    N, flag (1 byte), code, data[N]
//   31026/32743 snapshot:    N, code, picture[N]
//   33019 serial port write: N, data[N], Value1, Value2

#include <cstdint>
#include <string>
#include <vector>

class ByteBuffer;

struct PtzOperationLayout {
    int32_t code = 0;
    int32_t cameraId = 0;
    std::string operation;
    std::string name;
};

struct FileReadDataLayout {
    uint8_t flag = 0;
    int32_t code = 0;
    std::vector<uint8_t> data;
};

struct SnapshotLayout {
    int32_t code = 0;
    std::vector<uint8_t> picture;
};

struct ComWriteLayout {
    std::vector<uint8_t> data;
    int32_t value1 = 0;
    int32_t value2 = 0;
};

// Writers allocate the body at exactly the layout's size. False when it cannot be built.
bool writePtzOperationLayout(const PtzOperationLayout& in, ByteBuffer& out);
bool writeFileReadDataLayout(const FileReadDataLayout& in, ByteBuffer& out);
bool writeSnapshotLayout(const SnapshotLayout& in, ByteBuffer& out); // needs >= 1 picture byte
bool writeComWriteLayout(const ComWriteLayout& in, ByteBuffer& out); // needs >= 1 data byte

// Readers: false when the body is shorter than the lengths it announces. A PTZ text ends at its
// first zero byte; a snapshot or serial write without bytes is refused.
bool readPtzOperationLayout(const uint8_t* body, uint32_t length, PtzOperationLayout& out);
bool readFileReadDataLayout(const uint8_t* body, uint32_t length, FileReadDataLayout& out);
bool readSnapshotLayout(const uint8_t* body, uint32_t length, SnapshotLayout& out);
bool readComWriteLayout(const uint8_t* body, uint32_t length, ComWriteLayout& out);
