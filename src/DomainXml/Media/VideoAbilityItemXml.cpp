#include "DomainXml/Media/VideoAbilityItemXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/SensorAbilityRGBColourXml.h"

QF_DOMAIN_XML_MAP(OSDTypeXml, "OSDType", QF_BASE_DOMAIN,
                  QF_FIELD(ID, "ID"),
                  QF_FIELD(Name, "Name"))

// A missing "BlindType" reads 0, not the -1 of a new record.
QF_DOMAIN_XML_MAP(BlindTypeAbilityXml, "BlindTypeAbility", QF_BASE_DOMAIN,
                  QF_FIELD(BlindType, "BlindType"),
                  QF_LIST(RGBColorList, "RGBColorList", RGBColorXml))

void registerVideoAbilityItemXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, OSDType);
    QF_REGISTER_MAPPER(registrar, BlindTypeAbility);
}
