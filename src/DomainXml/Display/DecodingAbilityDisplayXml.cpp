#include "DomainXml/Display/DecodingAbilityDisplayXml.h"

#include "DomainXml/Display/LiveViewLayoutXml.h"
#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(LayoutAbilityXml, "LayoutAbility", QF_BASE_DOMAIN,
                  QF_LIST(LayoutModelList, "LayoutModelList", LayoutModelXml))

void registerDecodingAbilityDisplayXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, LayoutAbility);
}
