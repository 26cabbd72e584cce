#pragma once
// The mapper factory: a new mapper for each type number of the record factory's table.

#include "DomainXml/IDomainXml.h"

class DomainXmlFactory {
public:
    DomainXmlFactory() = delete;

    // A new mapper owned by the caller; null (and a level-3 debug line) for any other number.
    static IDomainXml* createDomainXml(int domainType);
};
