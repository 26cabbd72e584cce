#pragma once
// XML mappers of one text and of a named set of name/value attributes.

#include "Domain/Records/ValueRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VLStringXml, VLString);
// No factory entry: only the recorder's alarm action mapper nests it.
QF_DECLARE_DOMAIN_XML(VLAttributeListXml, VLAttributeList);

void registerStringAttributeListXml(DomainRegistrar& registrar);
