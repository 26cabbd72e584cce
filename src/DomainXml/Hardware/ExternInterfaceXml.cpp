/*
 * Ties an ExternInterface record's InterfaceType field and its RS485Device child, mapped through
 * RS485DeviceXml, to their XML names, and registers the mapper with the caller's registrar.
 */
#include "DomainXml/Hardware/ExternInterfaceXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/RS485DeviceXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(ExternInterfaceXml, "ExternInterface", QF_BASE_DOMAIN,
                  QF_FIELD(InterfaceType, "InterfaceType"),
                  QF_CHILD(RS485Device, "RS485Device", RS485DeviceXml))
// clang-format on

void registerExternInterfaceXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ExternInterface);
}
