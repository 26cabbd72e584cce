#include "DomainXml/Display/OSDAbilityXml.h"

#include "DomainXml/Display/OSDParameterXml.h"
#include "DomainXml/Display/VideoOSDXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/SensorAbilityRGBColourXml.h"
#include "DomainXml/Media/VideoAbilityItemXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(OSDAbilityXml, "OSDAbility", QF_BASE_DOMAIN,
                  QF_FIELD(OSDMaxNum, "OSDMaxNum"),
                  QF_FIELD(CanvasMaxNum, "CanvasMaxNum"),
                  QF_FIELD(OSDMaxWidth, "OSDMaxWidth"),
                  QF_FIELD(OSDMaxHeight, "OSDMaxHeight"),
                  QF_CHILD(OSDFontAbility, "OSDFontAbility", OSDFontAbilityXml),
                  QF_CHILD(OSDFormatAbility, "OSDFormatAbility", OSDFormatAbilityXml))

// Four lists of records and two of plain values (alphas as numbers, font sizes as
// texts). A missing record list empties its field; a missing plain-value list, or one
// without items of its tag, leaves its field as it was.
QF_DOMAIN_XML_MAP(OSDFontAbilityXml, "OSDFontAbility", QF_BASE_DOMAIN,
                  QF_LIST(VideoOSDFontTypeList, "VideoOSDFontTypeList", VideoOSDFontTypeXml),
                  QF_LIST(VideoOSDFontColorList, "VideoOSDFontColorList", RGBColorXml),
                  QF_VALUES(VideoOSDFontAlphaList, "VideoOSDFontAlphaList", "VideoOSDFontAlpha"),
                  QF_LIST(VideoOSDFontInverseColorList, "VideoOSDFontInverseColorList", RGBColorXml),
                  QF_VALUES(FontSizeAbilityList, "FontSizeAbilityList", "FontSizeAbility"),
                  QF_LIST(OSDTypeList, "OSDTypeList", OSDTypeXml))

QF_DOMAIN_XML_MAP(OSDFormatAbilityXml, "OSDFormatAbility", QF_BASE_DOMAIN,
                  QF_LIST(OSDFormatTypeList, "OSDFormatTypeList", OSDTimeFormatTypeXml))
// clang-format on

void registerOSDAbilityXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, OSDAbility);
    QF_REGISTER_MAPPER(registrar, OSDFontAbility);
    QF_REGISTER_MAPPER(registrar, OSDFormatAbility);
}
