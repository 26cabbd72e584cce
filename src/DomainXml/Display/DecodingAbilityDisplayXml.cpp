/*
 * Maps the layout and decoding abilities as a small tree, and two flat records beside it. A
 * DecodingAbility lists one entry per layout, and each entry lists the abilities of its
 * sub-windows. The DecodingAbility table can name LayoutDecodingAbilityXml before that mapper's
 * own table because the header declares it.
 */
#include "DomainXml/Display/DecodingAbilityDisplayXml.h"

#include "DomainXml/Display/LiveViewLayoutXml.h"
#include "DomainXml/Display/RecorderDisplayAbilityXml.h"
#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(LayoutAbilityXml, "LayoutAbility", QF_BASE_DOMAIN,
                  QF_LIST(LayoutModelList, "LayoutModelList", LayoutModelXml))

QF_DOMAIN_XML_MAP(DecodingAbilityXml, "DecodingAbility", QF_BASE_DOMAIN,
                  QF_LIST(LayoutDecodingAbilityList, "LayoutDecodingAbilityList", LayoutDecodingAbilityXml))

// "LayoutModeID" ends in capitals.
QF_DOMAIN_XML_MAP(LayoutDecodingAbilityXml, "LayoutDecodingAbility", QF_BASE_DOMAIN,
                  QF_FIELD(LayoutModeID, "LayoutModeID"),
                  QF_LIST(SubWinDecodingAbilityList, "SubWinDecodingAbilityList", SubWinDecodingAbilityXml))

QF_DOMAIN_XML_MAP(DecoderRequestInfoXml, "DecoderRequestInfo", QF_BASE_DOMAIN,
                  QF_FIELD(WindowId, "WindowId"),
                  QF_FIELD(DataChannelId, "DataChannelId"))

QF_DOMAIN_XML_MAP(DisplayParamXml, "DisplayParam", QF_BASE_DOMAIN,
                  QF_FIELD(FrameMode, "FrameMode"),
                  QF_FIELD(DisplayType, "DisplayType"),
                  QF_FIELD(FrameRate, "FrameRate"))
// clang-format on

void registerDecodingAbilityDisplayXml(DomainRegistrar& registrar)
{
    // The item mappers LayoutModelXml and SubWinDecodingAbilityXml are used in the tables above
    // but registered by the functions of their own files.
    QF_REGISTER_MAPPER(registrar, LayoutAbility);
    QF_REGISTER_MAPPER(registrar, DecodingAbility);
    QF_REGISTER_MAPPER(registrar, LayoutDecodingAbility);
    QF_REGISTER_MAPPER(registrar, DecoderRequestInfo);
    QF_REGISTER_MAPPER(registrar, DisplayParam);
}
