#pragma once
// XML mappers of the records in Domain/Records/TimeStruct.h.

#include "Domain/Records/TimeStruct.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(TimeStructXml, TimeStruct);
