#pragma once
// The 24-byte command header that begins every command of the device protocol, on a TCP
// connection and in a search datagram alike. All multi-byte fields are big-endian:
//   0  2  magic AF AF          12 4 session number
//   2  2  protocol             16 4 body length
//   4  2  sequence             20 2 reserved (0)
//   6  1  first flag (bit 7)   22 1 exclusive-or of bytes 0..21
//   7  1  second flag (bit 7)  23 1 end byte 0x23 ('#')
//   8  4  command number

#include <cstdint>

class ByteBuffer;

class CommandHeadInfo {
public:
    virtual ~CommandHeadInfo() = default;
};

class SDKCommandHeadInfo : public CommandHeadInfo {
public:
    static constexpr int kHeadLength = 24;

    int32_t headType = 0; // not on the wire; the head parser's createCommandHead wants 1
    uint32_t bodyLength = 0;
    uint16_t protocol = 0;
    uint16_t sequence = 0;
    bool firstFlag = false;
    bool secondFlag = false;
    int32_t commandId = 0;
    int32_t sessionId = 0;

    void setProtocol(uint16_t v) { protocol = v; }
    void setSequence(uint16_t v) { sequence = v; }
    void setFirstFlag(bool v) { firstFlag = v; }
    void setSecondFlag(bool v) { secondFlag = v; }
    void setCommandId(int32_t v) { commandId = v; }
    void setSessionId(int32_t v) { sessionId = v; }
    void setBodyLength(uint32_t v) { bodyLength = v; }
    int32_t getCommandId() const { return commandId; }
    int32_t getSessionId() const { return sessionId; }
    uint16_t getSequence() const { return sequence; }
    uint32_t getBodyLength() const { return bodyLength; }
    uint16_t getProtocol() const { return protocol; }
};

// Encodes the header into out (allocated at 24 bytes). False when the buffer cannot take it.
bool encodeCommandHead(const SDKCommandHeadInfo& head, ByteBuffer& out);

// Decodes the first 24 of count bytes; false (head untouched) for fewer than 24 bytes, a wrong
// magic or end byte, or a check byte that is not the exclusive-or of bytes 0..21. headType is
// left as it was.
bool decodeCommandHead(const uint8_t* bytes, int count, SDKCommandHeadInfo& head);
