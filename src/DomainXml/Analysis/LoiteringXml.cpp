/*
 * Maps the loitering rule and its ability between records and XML. The rule holds the shared event
 * part as a child and then its region list; each region adds a required minimum time and path flag
 * to the shared target filters. The polygon is optional, so a region without one still reads.
 */
#include "DomainXml/Analysis/LoiteringXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// clang-format off
QF_DOMAIN_XML_MAP(LoiterRegionParamXml, "LoiterRegionParam", QF_BASE_DOMAIN,
                  QF_ANALYSIS_TARGET_FILTER_ROWS,
                  QF_FIELD(MinTime, "MinTime", Required),
                  QF_FIELD(IsAnalysisPath, "IsAnalysisPath", Required),
                  QF_CHILD(Region, "Region", PolygonAreaXml, analysis_xml::kOptionalChild))

QF_DOMAIN_XML_MAP(LoiterParamXml, "LoiterParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_ANALYSIS_RULE_ROWS(LoiterRegionParamList, LoiterRegionParamXml))

// The region's flag "IsAnalysisPath" has the capability "AnalysisPath".
QF_DOMAIN_XML_MAP(LoiterAbilityXml, "LoiterAbility", QF_BASE_DOMAIN,
                  QF_ANALYSIS_ABILITY_HEAD_ROWS,
                  QF_ANALYSIS_REGION_DETAIL_ROWS,
                  QF_INT_RANGE(AnalysisPath, "AnalysisPath"),
                  QF_ANALYSIS_TARGET_RANGE_ROWS,
                  QF_INT_RANGE(MinTime, "MinTime"))
// clang-format on

void registerLoiteringXml(DomainRegistrar& registrar)
{
    // Only the rule and the ability are registered; regions are read and written through the
    // rule's list row.
    QF_REGISTER_MAPPER(registrar, LoiterParam);
    QF_REGISTER_MAPPER(registrar, LoiterAbility);
}
