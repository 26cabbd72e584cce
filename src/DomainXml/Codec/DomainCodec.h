#pragma once
// The one road between a record and the XML element that carries it in a command body.

#include "Domain/BaseDomain.h"
#include "DomainXml/DomainXmlNode.h"

#include <string>

// Writes the record into a new element of the given name (for a list record, one
// child per item). False for a null record or a type number without a mapper; the
// out element holds the new element whenever a mapper ran, whatever it answered.
bool domainToXmlNode(const std::string& name, const BaseDomain* record, SafePointer<DomainXmlNode>& node);

// Reads the element into a record that the caller made; the element's tag goes to
// name. False for a null record, a type number without a mapper, or the mapper's false.
bool domainFromXmlNode(const SafePointer<DomainXmlNode>& node, std::string& name, BaseDomain* record);
