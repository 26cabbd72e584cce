#pragma once
// Mapper of the layout models of a recorder's layout ability. The live-view layouts,
// their windows and channels are mapped in DomainXml/Records/LiveVideoLayoutXml.h.

#include "Domain/Records/LayoutMonitorRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(LayoutModelXml, LayoutModel);

void registerLiveViewLayoutXml(DomainRegistrar& registrar);
