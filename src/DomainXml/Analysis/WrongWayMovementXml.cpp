#include "DomainXml/Analysis/WrongWayMovementXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// clang-format off
QF_DOMAIN_XML_MAP(ConverseRegionParamXml, "ConverseRegionParam", QF_BASE_DOMAIN,
                  QF_ANALYSIS_TARGET_FILTER_ROWS,
                  QF_FIELD(ConverseAngle, "ConverseAngle", Required),
                  QF_CHILD(Region, "Region", PolygonAreaXml, analysis_xml::kOptionalChild))

// Unlike the other rules, the region list may be missing: the rule then reads as true and
// keeps its regions; a list that is there must read whole.
QF_DOMAIN_XML_MAP(ConverseParamXml, "ConverseParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_FIELD(IsGetDetail, "IsGetDetail", Required),
                  QF_LIST(ConverseRegionParamList, "ConverseRegionParamList", ConverseRegionParamXml,
                          domain_xml::StrictIfPresent | domain_xml::StrictWrite))

QF_DOMAIN_XML_MAP(ConverseAbilityXml, "ConverseAbility", QF_BASE_DOMAIN,
                  QF_ANALYSIS_ABILITY_HEAD_ROWS,
                  QF_ANALYSIS_REGION_DETAIL_ROWS,
                  QF_ANALYSIS_TARGET_RANGE_ROWS,
                  QF_FLOAT_RANGE(ConverseAngle, "ConverseAngle"))
// clang-format on

void registerWrongWayMovementXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ConverseParam);
    QF_REGISTER_MAPPER(registrar, ConverseAbility);
}
