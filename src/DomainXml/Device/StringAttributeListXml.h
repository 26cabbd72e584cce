#pragma once
// XML mappers of the small general records: a named set of attributes.

#include "Domain/Records/ValueRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(VLAttributeListXml, VLAttributeList);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerStringAttributeListXml(DomainRegistrar& registrar);
