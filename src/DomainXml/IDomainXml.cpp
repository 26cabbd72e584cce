/*
 * Decides whether a mapper may handle a record and implements the mapper for plain base records.
 * The interface defaults refuse both directions, so a mapper supports only what it overrides. The
 * record overloads run checkDomainType first, then hand a list's elements to the vector overloads,
 * which write or count child elements.
 */
#include "DomainXml/IDomainXml.h"

IDomainXml::~IDomainXml() = default;

bool IDomainXml::createDomainXmlNode(const BaseDomain&, SafePointer<DomainXmlNode>&)
{
    return false;
}

bool IDomainXml::parseDomainXmlNode(const SafePointer<DomainXmlNode>&, BaseDomain&)
{
    return false;
}

bool checkDomainType(const BaseDomain& record, int expectedType, bool& isList)
{
    isList = false;
    int type = record.getDomainType();
    // A list record is judged by its element type: a list of type 0 elements matches expected type
    // 0 and sets isList. The flag is set even when the types differ.
    if (type == kDomainListType) {
        type = static_cast<const DomainContainer&>(record).getElementType();
        isList = true;
    }
    return type == expectedType;
}

bool BaseDomainXml::createDomainXmlNode(const BaseDomain& record, SafePointer<DomainXmlNode>& node)
{
    bool isList = false;
    if (!checkDomainType(record, kDomainType, isList))
        return false;
    if (isList) {
        // Number 0 is also kept by record classes without a number of their own; a
        // list of those is not a list of plain records and is not written as one.
        const auto* list = dynamic_cast<const DomainVectorContainer<BaseDomain>*>(&record);
        return list != nullptr && createDomainXmlNode(list->elements, node);
    }
    return !node.isNull();
}

bool BaseDomainXml::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, BaseDomain& record)
{
    bool isList = false;
    if (!checkDomainType(record, kDomainType, isList))
        return false;
    if (!isList)
        return !node.isNull();
    auto* list = dynamic_cast<DomainVectorContainer<BaseDomain>*>(&record);
    std::vector<BaseDomain> items;
    if (list == nullptr || !parseDomainXmlNode(node, items))
        return false;
    // Swapping only after a successful read leaves the caller's list untouched on failure and
    // replaces old items instead of adding to them.
    list->elements.swap(items);
    return true;
}

bool BaseDomainXml::createDomainXmlNode(const std::vector<BaseDomain>& records, SafePointer<DomainXmlNode>& node)
{
    if (node.isNull())
        return false;
    // Three records append three children; an empty vector appends none and still succeeds.
    for (std::size_t i = 0; i < records.size(); ++i)
        node->appendChildNode(SafePointer<DomainXmlNode>(new DomainXmlNode("BaseDomain")));
    return true;
}

bool BaseDomainXml::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, std::vector<BaseDomain>& records)
{
    if (node.isNull())
        return false;
    // One record per child element, counted without holding a handle per child.
    node->visitChildNodeViews(nullptr, [&](const SafePointer<DomainXmlNode>&) {
        records.emplace_back();
        return true;
    });
    return true;
}
