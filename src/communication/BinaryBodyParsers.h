/*
 * Declares two records that hold raw bytes beside small numbers, and four parsers without state of
 * their own that carry records to and from binary bodies. Each record stamps its type number in
 * its constructors; a parser finds it in a list by that number together with its C++ class. The
 * parsers fill these records through the writable getData().
 */
#pragma once
// The body parsers of the five command numbers that carry binary layouts (BinaryBodyLayouts.h),
// and the two records that exist only for those layouts.

#include "communication/CommandBodyParser.h"
#include "Domain/Records/ByteBufferRecords.h"

// Bytes of a file read, with one flag byte beside them (command 15020).
class EtFileDataPack : public BaseDomain {
public:
    // Compared with getDomainType() when a list is searched; a pack that carried another number
    // would not be found.
    static constexpr int kDomainType = 1125;
    EtFileDataPack() { m_domainType = kDomainType; }
    EtFileDataPack(const EtFileDataPack& other) : BaseDomain(other), m_Data(other.m_Data), m_Flag(other.m_Flag)
    {
        // Set again after the base copy, so the copy has this class's number whatever the base
        // part held.
        m_domainType = kDomainType;
    }
    // Takes over the bytes and the flag only; the BaseDomain part, type number included, stays the
    // target's own. The list search copies a found record out through this.
    EtFileDataPack& operator=(const EtFileDataPack& other)
    {
        m_Data = other.m_Data;
        m_Flag = other.m_Flag;
        return *this;
    }
    const DataBuffer& getData() const { return m_Data; }
    // Writable so that the parser can hand a received vector straight to adopt() on the pack's own
    // buffer.
    DataBuffer& getData() { return m_Data; }
    void setData(const DataBuffer& data) { m_Data = data; }
    uint8_t getFlag() const { return m_Flag; }
    void setFlag(uint8_t flag) { m_Flag = flag; }

private:
    DataBuffer m_Data;
    uint8_t m_Flag = 0;
};

// Bytes for a serial port with two words carried after them (command 33019).
class EtCOMWriteData : public BaseDomain {
public:
    static constexpr int kDomainType = 1067;
    EtCOMWriteData() { m_domainType = kDomainType; }
    EtCOMWriteData(const EtCOMWriteData& other)
        : BaseDomain(other), m_Value1(other.m_Value1), m_Value2(other.m_Value2), m_Data(other.m_Data)
    {
        m_domainType = kDomainType;
    }
    // As in the file pack, the BaseDomain part is not assigned.
    EtCOMWriteData& operator=(const EtCOMWriteData& other)
    {
        m_Value1 = other.m_Value1;
        m_Value2 = other.m_Value2;
        m_Data = other.m_Data;
        return *this;
    }
    int32_t getValue1() const { return m_Value1; }
    void setValue1(int32_t v) { m_Value1 = v; }
    int32_t getValue2() const { return m_Value2; }
    void setValue2(int32_t v) { m_Value2 = v; }
    const ComData& getData() const { return m_Data; }
    ComData& getData() { return m_Data; }
    void setData(const ComData& data) { m_Data = data; }

private:
    int32_t m_Value1 = 0;
    int32_t m_Value2 = 0;
    ComData m_Data;
};

// Works on an operation record and a result; parsing appends them in that order.
class PTZOperationBodyParser : public ICommandBodyParser {
public:
    bool createCommandBody(const DomainList& records, ByteBuffer& out) override;
    bool parseCommandBody(const ByteBuffer& body, DomainList& out) override;
};

// Needs a file pack and a result to create a body, and parses back to the same pair.
class FileReadDataCommandBodyParser : public ICommandBodyParser {
public:
    bool createCommandBody(const DomainList& records, ByteBuffer& out) override;
    bool parseCommandBody(const ByteBuffer& body, DomainList& out) override;
};

// Pairs a DataBuffer holding the picture with a result; serves both snapshot command numbers.
class RemoteSnapshotRespBodyParser : public ICommandBodyParser {
public:
    bool createCommandBody(const DomainList& records, ByteBuffer& out) override;
    bool parseCommandBody(const ByteBuffer& body, DomainList& out) override;
};

// Works on the serial write record alone, which must hold at least one byte.
class COMWriteDataCommandBodyParser : public ICommandBodyParser {
public:
    bool createCommandBody(const DomainList& records, ByteBuffer& out) override;
    bool parseCommandBody(const ByteBuffer& body, DomainList& out) override;
};
