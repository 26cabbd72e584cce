#include "DomainXml/Storage/SnapshotParameterXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

QF_DOMAIN_XML_MAP(SnapShotConfigXml, "SnapShotConfig", QF_BASE_DOMAIN,
                  QF_FIELD(SnapShotStreamId, "SnapShotStreamId"))

void registerSnapshotParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, SnapShotConfig);
}
