/*
 * Pairs each mapper with its record; four map plain fields only, while the layout set passes its
 * list entries to LiveVideoLayoutXml.
 */
#pragma once
// XML mappers of the records in Domain/Commands/DisplayBodies.h.

#include "Domain/Commands/DisplayBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtPrivateLiveVideoLayoutSetXml, EtPrivateLiveVideoLayoutSet);
QF_DECLARE_DOMAIN_XML(EtSplitHeadXml, EtSplitHead);
QF_DECLARE_DOMAIN_XML(EtVideoOutSwitchFlagXml, EtVideoOutSwitchFlag);
QF_DECLARE_DOMAIN_XML(EtWindowModeXml, EtWindowMode);
QF_DECLARE_DOMAIN_XML(EtDecoderReqXml, EtDecoderReq);
