#pragma once
// Mappers of a recorder's layout and decoding abilities, of a decoder request and of the
// display output parameters.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "Domain/Records/LayoutMonitorRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(LayoutAbilityXml, LayoutAbility);
QF_DECLARE_DOMAIN_XML(DecodingAbilityXml, DecodingAbility);
QF_DECLARE_DOMAIN_XML(LayoutDecodingAbilityXml, LayoutDecodingAbility);
QF_DECLARE_DOMAIN_XML(DecoderRequestInfoXml, DecoderRequestInfo);
QF_DECLARE_DOMAIN_XML(DisplayParamXml, DisplayParam);

void registerDecodingAbilityDisplayXml(DomainRegistrar& registrar);
