/*
 * Maps a device's broadcast settings and its Bonjour switch to one flat XML element each, and
 * enters both mappers with the registrar.
 */
#include "DomainXml/Network/BroadcastBonjourXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(BroadcastParamXml, "BroadcastParam", QF_BASE_DOMAIN,
                  QF_FIELD(BroadcastEnableFlag, "BroadcastEnableFlag"),
                  QF_FIELD(BroadcastPort, "BroadcastPort"),
                  QF_FIELD(BroadcastInterval, "BroadcastInterval"),
                  QF_FIELD(ReserveValue1, "ReserveValue1"),
                  QF_FIELD(ReserveValue2, "ReserveValue2"),
                  QF_FIELD(ReserveValue3, "ReserveValue3"))

QF_DOMAIN_XML_MAP(BonjourServiceParamXml, "BonjourServiceParam", QF_BASE_DOMAIN,
                  QF_FIELD(BonjourEnableFlag, "BonjourEnableFlag"))
// clang-format on

void registerBroadcastBonjourXml(DomainRegistrar& registrar)
{
    // The three reserve values are mapped like the other fields, so they belong to the element's
    // format and removing one would change it.
    QF_REGISTER_MAPPER(registrar, BroadcastParam);
    QF_REGISTER_MAPPER(registrar, BonjourServiceParam);
}
