#pragma once
// Mappers of the recorder's layout and decoding abilities: the layout models it offers
// and, per layout mode, what its sub-windows decode.

#include "Domain/Records/LayoutMonitorRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(LayoutAbilityXml, LayoutAbility);
QF_DECLARE_DOMAIN_XML(DecodingAbilityXml, DecodingAbility);
QF_DECLARE_DOMAIN_XML(LayoutDecodingAbilityXml, LayoutDecodingAbility);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerDecodingAbilityDisplayXml(DomainRegistrar& registrar);
