#include "DomainXml/Display/DecodingAbilityDisplayXml.h"

#include "DomainXml/Display/LiveViewLayoutXml.h"
#include "DomainXml/Display/RecorderDisplayAbilityXml.h"
#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(LayoutAbilityXml, "LayoutAbility", QF_BASE_DOMAIN,
                  QF_LIST(LayoutModelList, "LayoutModelList", LayoutModelXml))

QF_DOMAIN_XML_MAP(DecodingAbilityXml, "DecodingAbility", QF_BASE_DOMAIN,
                  QF_LIST(LayoutDecodingAbilityList, "LayoutDecodingAbilityList", LayoutDecodingAbilityXml))

QF_DOMAIN_XML_MAP(LayoutDecodingAbilityXml, "LayoutDecodingAbility", QF_BASE_DOMAIN,
                  QF_FIELD(LayoutModeID, "LayoutModeID"),
                  QF_LIST(SubWinDecodingAbilityList, "SubWinDecodingAbilityList", SubWinDecodingAbilityXml))

void registerDecodingAbilityDisplayXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, LayoutAbility);
    QF_REGISTER_MAPPER(registrar, DecodingAbility);
    QF_REGISTER_MAPPER(registrar, LayoutDecodingAbility);
}
