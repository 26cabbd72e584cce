#pragma once
// The type-number table of the record model, as data: one row per record class
// that the factories name and make.

#include <cstddef>

struct DomainTypeRow {
    int number;
    const char* elementName;  // the XML element that carries the record
    const char* className;    // the record class; its mapper is this name + "Xml"
    const char* listName;     // the name that makes the list of this class; "" when none does
};

struct DomainUnlistedClass {
    int number;
    const char* className;
};

// The rows in number order.
const DomainTypeRow* domainTypeRows(std::size_t& count);
// Record classes that carry a number of their own without a row.
const DomainUnlistedClass* domainUnlistedClasses(std::size_t& count);
