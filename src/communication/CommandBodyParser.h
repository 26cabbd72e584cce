#pragma once
// Body parsers: a list of body records becomes the body bytes of a protocol-1 command and the
// body bytes of a received command become a list of records again. Five command numbers carry
// binary layouts (BinaryBodyParsers.h); every other command an XML text: a declaration line and
// the root "Parameters" (Version "1") holding one element per record.

#include "Domain/BaseDomain.h"
#include "Technic/SafePointer.h"

#include <cstdint>
#include <string>
#include <vector>

class ByteBuffer;

using DomainList = std::vector<SafePointer<BaseDomain>>;

class ICommandBodyParser {
public:
    virtual ~ICommandBodyParser() = default;
    virtual bool createCommandBody(const DomainList& records, ByteBuffer& out) = 0;
    // Appends the records read from the body (its read pointer and length) to out.
    virtual bool parseCommandBody(const ByteBuffer& body, DomainList& out) = 0;
};

struct BodyTagRow {
    int32_t typeId;
    int32_t elementTypeId; // 0 for a single record
    std::string name;
};

class SDKNormalXmlBodyParser : public ICommandBodyParser {
public:
    // The declaration line that begins every XML body (40 bytes with its CR LF).
    static const char kDeclaration[];
    static constexpr int kDeclarationLength = 40;
    // The most records one body is read into: a command carries a handful (its arguments, or
    // a result and what was asked for; a list travels as one record), and each record read
    // holds a counted pointer while the reply is in use.
    static constexpr int kMaxBodyRecords = 1024;

    SDKNormalXmlBodyParser();
    bool createCommandBody(const DomainList& records, ByteBuffer& out) override;
    bool parseCommandBody(const ByteBuffer& body, DomainList& out) override;
    // A hook through which a body parser may make the record of an element name itself; this
    // class makes none, so the record factory decides.
    virtual bool createBodyRecord(const std::string& name, SafePointer<BaseDomain>& out);
    // The element name under which a record is written: the tag table first, else the record
    // factory's name. False when neither knows the record.
    bool getBodyTagName(const BaseDomain& record, std::string& name) const;

private:
    std::vector<BodyTagRow> m_tags;
};

// The body parser of a command number (owned by the caller): 14006, 15020, 31026, 32743 and
// 33019 get their binary parsers, any other number the XML body parser.
ICommandBodyParser* createCommandBodyParser(int32_t commandId);
