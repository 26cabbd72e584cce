#include "DomainXml/Media/SensorAbilityRGBColourXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(SensorAbilityXml, "SensorAbility", QF_BASE_DOMAIN,
                  QF_FIELD(SensorControllerOpenType, "SensorControllerOpenType"))

// Components are plain numbers: neither side holds them to 0..255.
QF_DOMAIN_XML_MAP(RGBColorXml, "RGBColor", QF_BASE_DOMAIN,
                  QF_FIELD(R, "R"),
                  QF_FIELD(G, "G"),
                  QF_FIELD(B, "B"))
// clang-format on

void registerSensorAbilityRGBColourXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, SensorAbility);
    QF_REGISTER_MAPPER(registrar, RGBColor);
}
