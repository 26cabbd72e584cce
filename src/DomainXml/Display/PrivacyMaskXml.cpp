#include "DomainXml/Display/PrivacyMaskXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

QF_DOMAIN_XML_MAP(BlindAbilityConfigureXml, "BlindAbilityConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(MaxBlindAreaNum, "MaxBlindAreaNum"),
                  QF_FIELD(BlindWidth, "BlindWidth"),
                  QF_FIELD(BlindHeight, "BlindHeight"),
                  QF_FIELD(BlindType, "BlindType"))

void registerPrivacyMaskXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, BlindAbilityConfigure);
}
