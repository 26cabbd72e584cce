#pragma once
// XML mappers of the records in Domain/Records/LiveVideoLayout.h.

#include "Domain/Records/LiveVideoLayout.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(LiveVideoChannelXml, LiveVideoChannel);
QF_DECLARE_DOMAIN_XML(LayoutWindowXml, LayoutWindow);
QF_DECLARE_DOMAIN_XML(LiveVideoLayoutXml, LiveVideoLayout);
