/*
 * Maps a single text and a named attribute set. Each pair of the set becomes an "Attribute" with
 * an "AttributeName" and an "AttributeValue", so two pairs give two elements.
 */
#include "DomainXml/Device/StringAttributeListXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(VLStringXml, "VLString", QF_BASE_DOMAIN,
                  QF_FIELD(String, "String"))

// One "Attribute" per entry, in name order.
QF_DOMAIN_XML_MAP(VLAttributeListXml, "VLAttributeList", QF_BASE_DOMAIN,
                  QF_FIELD(AttributeSequenceName, "AttributeSequenceName"),
                  QF_MAP(AttributeSequence, "AttributeSequence", "Attribute", "AttributeName", "AttributeValue"))
// clang-format on

void registerStringAttributeListXml(DomainRegistrar& registrar)
{
    // The text sits in a "String" child, not directly in "VLString".
    QF_REGISTER_MAPPER(registrar, VLString);
}
