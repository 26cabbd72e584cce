#pragma once
// The record factory: element names of type numbers and of records, and new,
// default-built records (and list records) from element names. Stateless; any
// thread may call it. A miss is reported through the levelled debug print.

#include "Domain/BaseDomain.h"

#include <string>

class DomainFactory {
public:
    DomainFactory() = delete;

    // The element name of a type number; false (name unchanged) when it has no row.
    static bool getDomainName(int domainType, std::string& name);
    // The element name of a record; a list record gives its element's name + "List".
    static bool getDomainName(const BaseDomain& domain, std::string& name);

    // A new record of the class that the element name makes, owned by the caller; null when none.
    static BaseDomain* createSingleDomain(const std::string& name);
    // The one by-name entry: a name holding "List" is tried as a list name first.
    static BaseDomain* createDomain(const std::string& name);
    // A new, empty list record for a list name; null when none.
    static BaseDomain* createDomainList(const std::string& name);
};
