#pragma once
// Mapper of one layout model, an identifier and a picture count; the layout ability
// lists them.

#include "Domain/Records/LayoutMonitorRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(LayoutModelXml, LayoutModel);
