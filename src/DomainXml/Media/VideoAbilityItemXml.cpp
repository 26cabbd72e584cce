#include "DomainXml/Media/VideoAbilityItemXml.h"

#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(OSDTypeXml, "OSDType", QF_BASE_DOMAIN,
                  QF_FIELD(ID, "ID"),
                  QF_FIELD(Name, "Name"))

void registerVideoAbilityItemXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, OSDType);
}
