/*
 * Maps a line segment to four whole-number attributes; a coordinate of 10.9 is written as 10 and
 * -10.9 as -10, so writing and reading back does not restore fractions.
 */
#include "DomainXml/Analysis/LineCrossingXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(LineCrossXml, "LineCross", QF_BASE_DOMAIN,
                  QF_FIELD(LineCrossStartX, "LineCrossStartX", domain_xml::AsInteger),
                  QF_FIELD(LineCrossStartY, "LineCrossStartY", domain_xml::AsInteger),
                  QF_FIELD(LineCrossEndX, "LineCrossEndX", domain_xml::AsInteger),
                  QF_FIELD(LineCrossEndY, "LineCrossEndY", domain_xml::AsInteger))
// clang-format on

void registerLineCrossingXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, LineCross);
}
