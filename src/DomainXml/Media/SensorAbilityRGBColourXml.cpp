#include "DomainXml/Media/SensorAbilityRGBColourXml.h"

#include "DomainXml/DomainRegistrar.h"

// Plain ints: no range check, no clamping to 0..255.
QF_DOMAIN_XML_MAP(RGBColorXml, "RGBColor", QF_BASE_DOMAIN,
                  QF_FIELD(R, "R"),
                  QF_FIELD(G, "G"),
                  QF_FIELD(B, "B"))

void registerSensorAbilityRGBColourXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, RGBColor);
}
