/*
 * Maps the PPPoE account, the MTU value and the UPnP switch to three independent flat XML
 * elements, and enters their mappers with the registrar.
 */
#include "DomainXml/Network/PPPoEMTUUPnPXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(PPPoEParamXml, "PPPoEParam", QF_BASE_DOMAIN,
                  QF_FIELD(PPPoEEnableFlag, "PPPoEEnableFlag"),
                  QF_FIELD(PPPoEUserName, "PPPoEUserName"),
                  QF_FIELD(PPPoEPassword, "PPPoEPassword"))

QF_DOMAIN_XML_MAP(MTUParamXml, "MTUParam", QF_BASE_DOMAIN,
                  QF_FIELD(MTUValue, "MTUValue"))

QF_DOMAIN_XML_MAP(UpnpServiceParamXml, "UpnpServiceParam", QF_BASE_DOMAIN,
                  QF_FIELD(UpnpEnableFlag, "UpnpEnableFlag"))
// clang-format on

void registerPPPoEMTUUPnPXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, PPPoEParam);
    // The map sets no range for MTUValue, so a limit has to be applied by the code that uses the
    // record.
    QF_REGISTER_MAPPER(registrar, MTUParam);
    QF_REGISTER_MAPPER(registrar, UpnpServiceParam);
}
