/*
 * Maps privacy masks in two layers. BlindAreaParam describes one mask and nests its colour and
 * rectangle through the mappers shared with the display canvas; BlindAreaInfo wraps such a mask
 * together with a camera position. The two ability records stand apart from these and from each
 * other.
 */
#include "DomainXml/Display/PrivacyMaskXml.h"

#include "DomainXml/Display/OSDCanvasXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/VideoAbilityItemXml.h"
#include "DomainXml/Ptz/PTZControlParameterXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(BlindAreaParamXml, "BlindAreaParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(AreaId, "AreaId"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_CHILD(Color, "Color", ColorParamXml),
                  QF_CHILD(AreaParam, "AreaParam", AreaParamXml),
                  QF_FIELD(AreaName, "AreaName"),
                  QF_FIELD(MirrorValue, "MirrorValue"),
                  QF_FIELD(Type, "Type"))

// A single record travels as "BlindAreaInfoV2"; its list items are "BlindAreaInfo".
QF_DOMAIN_XML_MAP(BlindAreaInfoXml, "BlindAreaInfo", QF_BASE_DOMAIN,
                  QF_CHILD(BlindAreaParam, "BlindAreaParam", BlindAreaParamXml),
                  QF_CHILD(PTZPointParam, "PTZPointParam", PTZPointParamXml))

QF_DOMAIN_XML_MAP(BlindAbilityXml, "BlindAbility", QF_BASE_DOMAIN,
                  QF_FIELD(MaxBlindAreaNum, "MaxBlindAreaNum"),
                  QF_FIELD(BlindAreaRate, "BlindAreaRate"),
                  QF_FIELD(BlindDeviceType, "BlindDeviceType"),
                  QF_LIST(BlindTypeAbilityList, "BlindTypeAbilityList", BlindTypeAbilityXml))

QF_DOMAIN_XML_MAP(BlindAbilityConfigureXml, "BlindAbilityConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(MaxBlindAreaNum, "MaxBlindAreaNum"),
                  QF_FIELD(BlindWidth, "BlindWidth"),
                  QF_FIELD(BlindHeight, "BlindHeight"),
                  QF_FIELD(BlindType, "BlindType"))
// clang-format on

void registerPrivacyMaskXml(DomainRegistrar& registrar)
{
    // Registered beside BlindAreaInfo because a mask can also be handled alone, without a camera
    // position.
    QF_REGISTER_MAPPER(registrar, BlindAreaParam);
    QF_REGISTER_MAPPER(registrar, BlindAreaInfo);
    QF_REGISTER_MAPPER(registrar, BlindAbility);
    // Both ability records have MaxBlindAreaNum, but this one holds a single BlindType value where
    // BlindAbility nests a list of type records.
    QF_REGISTER_MAPPER(registrar, BlindAbilityConfigure);
}
