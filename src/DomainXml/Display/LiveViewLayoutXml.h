#pragma once
// Mapper of one layout model, an identifier and a picture count; the layout ability
// lists them.

#include "Domain/Records/LayoutMonitorRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(LayoutModelXml, LayoutModel);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerLiveViewLayoutXml(DomainRegistrar& registrar);
