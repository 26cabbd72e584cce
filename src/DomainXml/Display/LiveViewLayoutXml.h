#pragma once
// XML mappers of the live-view layouts: the layout models of a recorder's layout ability.
// The layouts, windows and channels have their mappers in
// DomainXml/Records/LiveVideoLayoutXml.h.

#include "Domain/Records/LayoutMonitorRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(LayoutModelXml, LayoutModel);

void registerLiveViewLayoutXml(DomainRegistrar& registrar);
