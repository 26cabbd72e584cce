#include "DomainXml/Analysis/PerimeterXml.h"

#include "DomainXml/Alarm/DetectionAreaXml.h"
#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// The polygon and the grid are optional: a missing or rejected child keeps the field.
// clang-format off
QF_DOMAIN_XML_MAP(PerimeterRegionParamXml, "PerimeterRegionParam", QF_BASE_DOMAIN,
                  QF_FIELD(Sensitivity, "Sensitivity", Required),
                  QF_ANALYSIS_TARGET_FILTER_ROWS,
                  QF_CHILD(Region, "Region", PolygonAreaXml, analysis_xml::kOptionalChild),
                  QF_CHILD(DetectionAreaV2, "DetectionAreaV2", DetectionAreaV2Xml, analysis_xml::kOptionalChild))

QF_DOMAIN_XML_MAP(PerimeterParamXml, "PerimeterParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_ANALYSIS_RULE_ROWS(PerimeterRegionParamList, PerimeterRegionParamXml))

// The sensitivity range has no unit: none is written, one that is there is not read.
QF_DOMAIN_XML_MAP(PerimeterAbilityXml, "PerimeterAbility", QF_BASE_DOMAIN,
                  QF_ANALYSIS_ABILITY_HEAD_ROWS,
                  QF_ANALYSIS_REGION_DETAIL_ROWS,
                  QF_ANALYSIS_TARGET_RANGE_ROWS,
                  QF_INT_RANGE_NO_UNIT(Sensitivity, "Sensitivity"))
// clang-format on

void registerPerimeterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, PerimeterParam);
    QF_REGISTER_MAPPER(registrar, PerimeterAbility);
}
