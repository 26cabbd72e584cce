/*
 * Turns a type number into a new mapper through the registry; a row that has no mapper gives null,
 * just as an unknown number does.
 */
#include "DomainXml/Codec/DomainXmlFactory.h"

#include "DomainXml/Codec/DomainRegistry.h"
#include "Technic/DebugPrint.h"

IDomainXml* DomainXmlFactory::createDomainXml(int domainType)
{
    const DomainRegistry::Entry* entry = DomainRegistry::instance().byNumber(domainType);
    if (entry == nullptr || entry->makeMapper == nullptr) {
        debugPrint(3, "DomainXmlFactory not have DomainXml(%d)!! \n", domainType);
        return nullptr;
    }
    return entry->makeMapper();
}
