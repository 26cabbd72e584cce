#include "DomainXml/Display/OSDParameterXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/SensorAbilityRGBColourXml.h"

using namespace domain_xml;

QF_DOMAIN_XML_MAP(OSDInfoXml, "OSDInfo", QF_BASE_DOMAIN,
                  QF_FIELD(AreaID, "AreaID"),
                  QF_FIELD(ArrowID, "ArrowID"),
                  QF_FIELD(Type, "Type"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(ShowMode, "ShowMode"),
                  QF_FIELD(Info, "Info"))

// The two colours are children between the attributes; each is replaced only by a
// child that is there and reads.
QF_DOMAIN_XML_MAP(OSDGlobalParamXml, "OSDGlobalParam", QF_BASE_DOMAIN,
                  QF_FIELD(TimeFormatID, "TimeFormatID"),
                  QF_CHILD(OSDFontColor, "OSDFontColor", RGBColorXml),
                  QF_CHILD(OSDFontInverseColor, "OSDFontInverseColor", RGBColorXml),
                  QF_FIELD(OSDFontAlpha, "OSDFontAlpha"),
                  QF_FIELD(InverseFlag, "InverseFlag"),
                  QF_FIELD(ChannelId, "ChannelId"))

void registerOSDParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, OSDInfo);
    QF_REGISTER_MAPPER(registrar, OSDGlobalParam);
}
