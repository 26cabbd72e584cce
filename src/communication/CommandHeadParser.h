#pragma once
// The head-parser interface through which the stream transport frames incoming commands, and
// its one implementation for the 24-byte header.

#include "communication/CommandHead.h"
#include "Technic/SafePointer.h"

class ByteBuffer;

class ICommandHeadParser {
public:
    virtual ~ICommandHeadParser() = default;
    virtual int getHeadLength() = 0;
    // Encodes a header whose headType is 1; false for any other kind.
    virtual bool createCommandHead(const SafePointer<CommandHeadInfo>& head, ByteBuffer& out) = 0;
    // Decodes into a new SDKCommandHeadInfo; on failure the out pointer is untouched.
    virtual bool parseCommandHead(const uint8_t* bytes, int count, SafePointer<CommandHeadInfo>& out) = 0;
    virtual bool parseCommandHead(const ByteBuffer& in, SafePointer<CommandHeadInfo>& out) = 0;
};

class SDKCommandHeadParser : public ICommandHeadParser {
public:
    int getHeadLength() override { return SDKCommandHeadInfo::kHeadLength; }
    bool createCommandHead(const SafePointer<CommandHeadInfo>& head, ByteBuffer& out) override;
    bool parseCommandHead(const uint8_t* bytes, int count, SafePointer<CommandHeadInfo>& out) override;
    bool parseCommandHead(const ByteBuffer& in, SafePointer<CommandHeadInfo>& out) override;
};

// Kind 1 -> a new SDKCommandHeadParser (owned by the caller); any other kind -> null.
ICommandHeadParser* createCommandHeadParser(int kind);
