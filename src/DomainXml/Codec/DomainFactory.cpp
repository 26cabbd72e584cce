/*
 * Answers name and creation requests from the shared registry: type numbers lead to element names,
 * and element or list names lead to the maker functions stored in the matching row.
 */
#include "DomainXml/Codec/DomainFactory.h"

#include "DomainXml/Codec/DomainRegistry.h"
#include "Technic/DebugPrint.h"

bool DomainFactory::getDomainName(int domainType, std::string& name)
{
    const DomainRegistry::Entry* entry = DomainRegistry::instance().byNumber(domainType);
    if (entry == nullptr) {
        debugPrint(3, "DomainFactory not have Domain(%d)!! \n", domainType);
        return false;
    }
    name = entry->row->elementName;
    return true;
}

bool DomainFactory::getDomainName(const BaseDomain& domain, std::string& name)
{
    const bool isList = domain.getDomainType() == kDomainListType;
    const int key = isList ? static_cast<const DomainContainer&>(domain).getElementType() : domain.getDomainType();
    if (!getDomainName(key, name))
        return false;
    // The list name is built here, not taken from the row's listName. createDomainList finds it
    // again only where the row holds that same text.
    if (isList)
        name += "List";
    return true;
}

BaseDomain* DomainFactory::createSingleDomain(const std::string& name)
{
    const DomainRegistry::Entry* entry = DomainRegistry::instance().byElementName(name);
    if (entry == nullptr || entry->makeRecord == nullptr) {
        debugPrint(3, "DomainFactory not have Domain(%s)!! \n", name.c_str());
        return nullptr;
    }
    return entry->makeRecord();
}

BaseDomain* DomainFactory::createDomain(const std::string& name)
{
    // "List" may stand anywhere in the name. When no list matches, the name is tried as a single
    // record, so an element whose own name contains "List" is still found, after one debug line
    // for the list miss.
    if (name.find("List") != std::string::npos) {
        BaseDomain* list = createDomainList(name);
        if (list != nullptr)
            return list;
    }
    return createSingleDomain(name);
}

BaseDomain* DomainFactory::createDomainList(const std::string& name)
{
    const DomainRegistry::Entry* entry = DomainRegistry::instance().byListName(name);
    if (entry == nullptr || entry->makeList == nullptr) {
        debugPrint(3, "DomainFactory not have Domain(%s)!! \n", name.c_str());
        return nullptr;
    }
    return entry->makeList();
}
