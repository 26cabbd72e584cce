/*
 * Converts records to and from XML elements by picking the mapper for the record's type number and
 * handing it the work. The mapper lives for one call.
 */
#include "DomainXml/Codec/DomainCodec.h"

#include "DomainXml/Codec/DomainXmlFactory.h"

#include <memory>

namespace {

std::unique_ptr<IDomainXml> mapperOf(const BaseDomain& record)
{
    int type = record.getDomainType();
    // A list carries the general list number, so its mapper is found by the type of its elements.
    if (type == kDomainListType)
        type = static_cast<const DomainContainer&>(record).getElementType();
    return std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(type));
}

} // namespace

bool domainToXmlNode(const std::string& name, const BaseDomain* record, SafePointer<DomainXmlNode>& node)
{
    if (record == nullptr)
        return false;
    const std::unique_ptr<IDomainXml> mapper = mapperOf(*record);
    if (!mapper)
        return false;
    node = SafePointer<DomainXmlNode>(new DomainXmlNode(name));
    return mapper->createDomainXmlNode(*record, node);
}

bool domainFromXmlNode(const SafePointer<DomainXmlNode>& node, std::string& name, BaseDomain* record)
{
    if (record == nullptr)
        return false;
    const std::unique_ptr<IDomainXml> mapper = mapperOf(*record);
    if (!mapper)
        return false;
    // The tag is read first: without one the record stays untouched, and name is already set if
    // the mapper then fails.
    if (!node->getName(name))
        return false;
    return mapper->parseDomainXmlNode(node, *record);
}
