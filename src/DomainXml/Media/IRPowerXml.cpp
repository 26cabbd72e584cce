#include "DomainXml/Media/IRPowerXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// "IrPowerList", as the device spells it; its items are "IRPowerItem".
// clang-format off
QF_DOMAIN_XML_MAP(IRPowerParamV2Xml, "IRPowerParamV2", QF_BASE_DOMAIN,
                  QF_LIST(IrPowerList, "IrPowerList", IRPowerItemXml))

QF_DOMAIN_XML_MAP(IRPowerItemXml, "IRPowerItem", QF_BASE_DOMAIN,
                  QF_FIELD(ZoomUp, "ZoomUp"),
                  QF_FIELD(FarIrPower, "FarIrPower"),
                  QF_FIELD(MidIrPower, "MidIrPower"),
                  QF_FIELD(NearIrPower, "NearIrPower"))
// clang-format on

void registerIRPowerXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, IRPowerParamV2);
    QF_REGISTER_MAPPER(registrar, IRPowerItem);
}
