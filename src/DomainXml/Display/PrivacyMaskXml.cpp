#include "DomainXml/Display/PrivacyMaskXml.h"

#include "DomainXml/Display/OSDCanvasXml.h"
#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(BlindAreaParamXml, "BlindAreaParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(AreaId, "AreaId"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_CHILD(Color, "Color", ColorParamXml),
                  QF_CHILD(AreaParam, "AreaParam", AreaParamXml),
                  QF_FIELD(AreaName, "AreaName"),
                  QF_FIELD(MirrorValue, "MirrorValue"),
                  QF_FIELD(Type, "Type"))

QF_DOMAIN_XML_MAP(BlindAbilityConfigureXml, "BlindAbilityConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(MaxBlindAreaNum, "MaxBlindAreaNum"),
                  QF_FIELD(BlindWidth, "BlindWidth"),
                  QF_FIELD(BlindHeight, "BlindHeight"),
                  QF_FIELD(BlindType, "BlindType"))

void registerPrivacyMaskXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, BlindAreaParam);
    QF_REGISTER_MAPPER(registrar, BlindAbilityConfigure);
}
