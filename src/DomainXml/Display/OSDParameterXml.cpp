/*
 * Maps five small overlay records, most of which serve as parts of larger ones: OSDInfoXml writes
 * the texts of a canvas, OSDPrintTimeXml the printed time of a device's display, and
 * OSDTimeFormatTypeXml the formats in a device's ability. Renaming a field here thus changes those
 * forms too. Only OSDGlobalParam nests other records.
 */
#include "DomainXml/Display/OSDParameterXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/SensorAbilityRGBColourXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(OSDInfoXml, "OSDInfo", QF_BASE_DOMAIN,
                  QF_FIELD(AreaID, "AreaID"),
                  QF_FIELD(ArrowID, "ArrowID"),
                  QF_FIELD(Type, "Type"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(ShowMode, "ShowMode"),
                  QF_FIELD(Info, "Info"))

// The two colours are children between the attributes, which keep their own order.
QF_DOMAIN_XML_MAP(OSDGlobalParamXml, "OSDGlobalParam", QF_BASE_DOMAIN,
                  QF_FIELD(TimeFormatID, "TimeFormatID"),
                  QF_CHILD(OSDFontColor, "OSDFontColor", RGBColorXml),
                  QF_CHILD(OSDFontInverseColor, "OSDFontInverseColor", RGBColorXml),
                  QF_FIELD(OSDFontAlpha, "OSDFontAlpha"),
                  QF_FIELD(InverseFlag, "InverseFlag"),
                  QF_FIELD(ChannelId, "ChannelId"))

QF_DOMAIN_XML_MAP(OSDPrintTimeXml, "OSDPrintTime", QF_BASE_DOMAIN,
                  QF_FIELD(OSDType, "OSDType"),
                  QF_FIELD(Time, "Time"))

QF_DOMAIN_XML_MAP(OSDTimeFormatTypeXml, "OSDTimeFormatType", QF_BASE_DOMAIN,
                  QF_FIELD(FormatId, "FormatId"),
                  QF_FIELD(Description, "Description"))

QF_DOMAIN_XML_MAP(MosaicParamXml, "MosaicParam", QF_BASE_DOMAIN,
                  QF_FIELD(Width, "Width"),
                  QF_FIELD(Height, "Height"))
// clang-format on

void registerOSDParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, OSDInfo);
    // Both colours go through the same RGBColorXml, so only the element names "OSDFontColor" and
    // "OSDFontInverseColor" tell them apart.
    QF_REGISTER_MAPPER(registrar, OSDGlobalParam);
    QF_REGISTER_MAPPER(registrar, OSDPrintTime);
    QF_REGISTER_MAPPER(registrar, OSDTimeFormatType);
    // Holds a width and a height only, with no position, unlike AreaParam.
    QF_REGISTER_MAPPER(registrar, MosaicParam);
}
