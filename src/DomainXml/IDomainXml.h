#pragma once
// The mapper interface, the mapper of the base record and the type check that
// every mapper runs before it writes or reads a record.

#include "Domain/BaseDomain.h"
#include "DomainXml/DomainXmlNode.h"

#include <vector>

class IDomainXml {
public:
    virtual ~IDomainXml();
    // Writes a record, or a list record of the mapper's class, into the element.
    virtual bool createDomainXmlNode(const BaseDomain& record, SafePointer<DomainXmlNode>& node);
    // Reads the element into a record, or into a list record of the mapper's class.
    virtual bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, BaseDomain& record);
};

// True when the record's type number (for a list record, its element type number)
// equals the expected one; isList tells whether the record is a list record.
bool checkDomainType(const BaseDomain& record, int expectedType, bool& isList);

// The mapper of BaseDomain itself (type number 0): it writes and reads nothing.
class BaseDomainXml : public IDomainXml {
public:
    static constexpr int kDomainType = 0;

    bool createDomainXmlNode(const BaseDomain& record, SafePointer<DomainXmlNode>& node) override;
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, BaseDomain& record) override;

    // The element writer and reader of a plain BaseDomain are the two operations above:
    // they write and read nothing and answer whether the handle holds an element.
    // List writer: one empty child "BaseDomain" per item. List reader: one record per child.
    bool createDomainXmlNode(const std::vector<BaseDomain>& records, SafePointer<DomainXmlNode>& node);
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, std::vector<BaseDomain>& records);
};
