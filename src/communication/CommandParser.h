#pragma once
// Command objects (a header and a body) and the protocol parsers that turn them into the bytes
// of one message and back: SDKCommandParser for protocol 1 (a list of body records), and
// BinCommandParser for protocol 3 (a 32-bit word followed by raw bytes).

#include "communication/CommandBodyParser.h"
#include "communication/CommandHead.h"
#include "Technic/SafePointer.h"

#include <cstdint>
#include <vector>

class ByteBuffer;

class CommandParam {
public:
    explicit CommandParam(int32_t protocolKind) : protocol(protocolKind) {}
    virtual ~CommandParam() = default;
    int32_t getProtocol() const { return protocol; }

protected:
    int32_t protocol;
};

class SDKCommandParam : public CommandParam {
public:
    SDKCommandParam() : CommandParam(1) {}
    void setHead(const SDKCommandHeadInfo& h) { head = h; }
    const SDKCommandHeadInfo& getHead() const { return head; }
    void setBodies(const DomainList& list) { bodies = list; }
    DomainList& getBodies() { return bodies; }
    const DomainList& getBodies() const { return bodies; }

    SDKCommandHeadInfo head;
    DomainList bodies;
};

class BinCommandParam : public CommandParam {
public:
    static constexpr int kInitialData = 1024;

    BinCommandParam() : CommandParam(3), data(kInitialData, 0) {}
    void setHead(const SDKCommandHeadInfo& h) { head = h; }
    const SDKCommandHeadInfo& getHead() const { return head; }
    // Grows the array when n exceeds it (never shrinks), then copies the n bytes in.
    void setData(const uint8_t* bytes, int n);
    int getDataLength() const { return dataLength; }
    const uint8_t* getData() const { return data.data(); }

    uint32_t value = 0xFFFFFFFFu;
    int32_t dataLength = 0;
    std::vector<uint8_t> data;
    SDKCommandHeadInfo head;
};

class ICommandProtocolParser {
public:
    virtual ~ICommandProtocolParser() = default;
    virtual bool createCommand(const SafePointer<CommandParam>& command, ByteBuffer& out) = 0;
    virtual bool parseCommand(const ByteBuffer& message, SafePointer<CommandParam>& out) = 0;
};

class SDKCommandParser : public ICommandProtocolParser {
public:
    bool createCommand(const SafePointer<CommandParam>& command, ByteBuffer& out) override;
    bool parseCommand(const ByteBuffer& message, SafePointer<CommandParam>& out) override;
};

class BinCommandParser : public ICommandProtocolParser {
public:
    bool createCommand(const SafePointer<CommandParam>& command, ByteBuffer& out) override;
    bool parseCommand(const ByteBuffer& message, SafePointer<CommandParam>& out) override;
};

// 1 -> SDKCommandParser, 3 -> BinCommandParser (owned by the caller); any other kind -> null.
ICommandProtocolParser* createCommandProtocolParser(int kind);

// The process-wide 16-bit sequence counter: answers its value and adds one (65535 wraps to 0).
// Concurrent callers get distinct values.
uint16_t nextSequenceNumber();
