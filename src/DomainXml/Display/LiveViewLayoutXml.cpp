/*
 * Maps a layout model as two plain fields; LayoutAbilityXml uses this mapper for the items of its
 * list.
 */
#include "DomainXml/Display/LiveViewLayoutXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(LayoutModelXml, "LayoutModel", QF_BASE_DOMAIN,
                  QF_FIELD(ModelId, "ModelId"),
                  QF_FIELD(PicNumber, "PicNumber"))
// clang-format on

void registerLiveViewLayoutXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, LayoutModel);
}
