/*
 * Maps one flat record to its XML element and registers it; the fields follow the loudhailer's
 * layout, with ToneArm in the names of the flag and type.
 */
#include "DomainXml/Media/ToneArmXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(ToneArmParamXml, "ToneArmParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(ToneArmEnableFlag, "ToneArmEnableFlag"),
                  QF_FIELD(ToneArmType, "ToneArmType"),
                  QF_FIELD(Volume, "Volume"))
// clang-format on

void registerToneArmXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ToneArmParam);
}
